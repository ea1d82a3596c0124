// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* How Windows itself frames a top-level window, found by its title (the topmost visible one):
   whether it has a caption, a dialog's frame (no icon in its caption), a tool window's small
   caption, minimise and maximise buttons, a sizing border, an owner (an owned window has no
   taskbar button) or the style that asks for a taskbar button all the same.
   Usage: window-frame.exe TITLE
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
    if (argc != 2)
        return 2;
    struct Search search = { argv[1], NULL };
    EnumWindows(findVisible, (LPARAM)&search);
    HWND window = search.found;
    if (!window)
        return 1;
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
