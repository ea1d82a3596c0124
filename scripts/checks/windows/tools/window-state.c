// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* What Windows itself says of a top-level window, found by its title: its frame's place and
   size, its client area's place on the screen and size, whether it is maximised and whether it
   is the foreground window. Under Wine with no window manager the frame is not drawn, so only
   Windows can tell where the program put it. Of several windows with the title (the wizard's
   pages and its boxes share one), the topmost visible one.
   Usage: window-state.exe TITLE
   Prints: frame LEFT TOP WIDTH HEIGHT client LEFT TOP WIDTH HEIGHT maximised 0|1 foreground 0|1
   and exits with 1 when no visible window has that title. */
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

struct Search
{
    const wchar_t *title;
    HWND found;
};

/* EnumWindows goes from the top of the stacking order down. */
static BOOL CALLBACK findVisible(HWND window, LPARAM parameter)
{
    struct Search *search = (struct Search *)parameter;
    wchar_t title[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0
        && wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    struct Search search = { argv[1], NULL };
    EnumWindows(findVisible, (LPARAM)&search);
    HWND window = search.found;
    if (!window)
        return 1;
    RECT frame, client;
    POINT clientOrigin = { 0, 0 };
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    ClientToScreen(window, &clientOrigin);
    printf("frame %ld %ld %ld %ld client %ld %ld %ld %ld maximised %d foreground %d\n",
        frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, clientOrigin.x,
        clientOrigin.y, client.right, client.bottom, IsZoomed(window) ? 1 : 0,
        GetForegroundWindow() == window ? 1 : 0);
    return 0;
}
