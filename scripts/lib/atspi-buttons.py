#!/usr/bin/python3
"""Prints the push buttons of a program's open box, read through the accessibility bus.

Usage: atspi-buttons.py PID TITLE. Looks in the program with process id PID for a showing dialog
or alert titled TITLE and prints its buttons' texts in the order they are laid out (left to
right), one a line; prints nothing when there is no such box yet. Run with Debian's Python
(python3-pyatspi), on the session bus the program uses, with the program's accessibility on.
"""

import sys

import pyatspi

BOX_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}


def buttons_in(node, found):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            if child.getState().contains(pyatspi.STATE_SHOWING):
                extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                found.append((extents.x, child.name))
        else:
            buttons_in(child, found)
    return found


def main(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != pid:
            continue
        # The wizard's pages are dialogs too, titled like the boxes they open: the box is the
        # newest such window, the last of the program's.
        boxes = [window for window in app
                 if window is not None and window.getRole() in BOX_ROLES and window.name == title
                 and window.getState().contains(pyatspi.STATE_SHOWING)]
        if boxes:
            for _, name in sorted(buttons_in(boxes[-1], [])):
                print(name)
        return


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
