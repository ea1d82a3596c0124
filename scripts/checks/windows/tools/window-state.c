/* What Windows itself says of a top-level window, found by its title: its frame's place and
   size, its client area's place on the screen and size, whether it is maximised and whether it
   is the foreground window. Under Wine with no window manager the frame is not drawn, so only
   Windows can tell where the program put it.
   Usage: window-state.exe TITLE
   Prints: frame LEFT TOP WIDTH HEIGHT client LEFT TOP WIDTH HEIGHT maximised 0|1 foreground 0|1
   and exits with 1 when no window has that title. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(NULL, argv[1]);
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
