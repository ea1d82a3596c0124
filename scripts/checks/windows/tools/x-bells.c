// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* Every ring of the X server's bell, as the keyboard extension reports it: Wine rings it for
   a Windows program's MessageBeep. Prints "ready" once it listens, then one line per ring with
   the server's time of it in milliseconds, until it is ended. A Linux program, unlike the other
   tools here.
   Usage: x-bells (DISPLAY set) */
#include <X11/XKBlib.h>
#include <stdio.h>

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "x-bells: no X display\n");
        return 1;
    }
    int opcode, eventBase, errorBase, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        fprintf(stderr, "x-bells: the X server has no keyboard extension\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    /* Listening once the server has taken the selection. */
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const XkbEvent *keyboardEvent = (const XkbEvent *)&event;
        if (event.type == eventBase && keyboardEvent->any.xkb_type == XkbBellNotify) {
            printf("%lu\n", keyboardEvent->bell.time);
            fflush(stdout);
        }
    }
}
