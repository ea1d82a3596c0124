// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* What Windows itself says of a top-level window, found by its title: its frame's place and
   size, its client area's place on the screen and size, whether it is maximised and whether it
   is the foreground window. Under Wine with no window manager the frame is not drawn, so only
   Windows can tell where the program put it. Of several windows with the title (the wizard's
   pages and its boxes share one), the topmost visible one.
   Usage: window-state.exe TITLE
   Prints: frame LEFT TOP WIDTH HEIGHT client LEFT TOP WIDTH HEIGHT maximised 0|1 foreground 0|1
   With `window-state.exe TITLE frame`, how Windows frames the window instead: whether it has a
   caption, a dialog's frame (no icon in its caption), a tool window's small caption, minimise
   and maximise buttons, a sizing border, an owner (an owned window has no taskbar button) or the
   style that asks for a taskbar button all the same.
   Prints: caption 0|1 dialogframe 0|1 toolwindow 0|1 minimize 0|1 maximize 0|1 sizing 0|1
           owned 0|1 appwindow 0|1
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
    const int framing = argc == 3 && wcscmp(argv[2], L"frame") == 0;
    if (argc != 2 && !framing)
        return 2;
    struct Search search = { argv[1], NULL };
    EnumWindows(findVisible, (LPARAM)&search);
    HWND window = search.found;
    if (!window)
        return 1;
    if (framing) {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        printf("caption %d dialogframe %d toolwindow %d minimize %d maximize %d sizing %d owned %d "
               "appwindow %d\n",
            (style & WS_CAPTION) == WS_CAPTION, (exStyle & WS_EX_DLGMODALFRAME) != 0,
            (exStyle & WS_EX_TOOLWINDOW) != 0, (style & WS_MINIMIZEBOX) != 0,
            (style & WS_MAXIMIZEBOX) != 0, (style & WS_THICKFRAME) != 0,
            GetWindow(window, GW_OWNER) != NULL, (exStyle & WS_EX_APPWINDOW) != 0);
        return 0;
    }
    RECT frame, client;
    POINT clientOrigin = { 0, 0 };
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    ClientToScreen(window, &clientOrigin);
    printf("frame %ld %ld %ld %ld client %ld %ld %ld %ld maximised %d foreground %d\n", frame.left,
        frame.top, frame.right - frame.left, frame.bottom - frame.top, clientOrigin.x,
        clientOrigin.y, client.right, client.bottom, IsZoomed(window) ? 1 : 0,
        GetForegroundWindow() == window ? 1 : 0);
    return 0;
}
