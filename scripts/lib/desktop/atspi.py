# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""The programs as a screen reader finds them, over the accessibility bus (AT-SPI): finding an
application and its windows and widgets, reading texts, pressing as a reader presses, keys, and
waiting for any of it with a time-out, never a fixed pause.

Run with Debian's /usr/bin/python3 (pyatspi), on a session bus with the accessibility bus up and
the programs started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (accessibility-bus.sh). Checks
import it (with scripts/lib/desktop on sys.path); scripts use its commands:

    atspi.py buttons PID TITLE
        the push buttons of the showing box (dialog or alert) titled TITLE of the program with
        process id PID, left to right, one a line; nothing when there is no such box yet
    atspi.py wait-text APPLICATION FRAME LABEL PATTERN
        waits until the label named LABEL in the window FRAME of APPLICATION shows a text that
        matches the regular expression PATTERN; fails after the time-out
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

TIMEOUT = 20.0


class Fault(Exception):
    pass


def pump():
    """Delivers the bus events received so far to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something true, and returns that; a Fault after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            # The tree changes under a reader's feet: asked again, it answers.
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Fault(f"{what}: not within {timeout:.0f} s")
        time.sleep(0.05)


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def find(node, role, name=None):
    for candidate in descendants(node):
        if candidate.getRole() == role and (name is None or candidate.name == name):
            return candidate
    return None


def application(name):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app.name == name), None)

    return wait_for(f"the application {name} on the accessibility bus", probe)


def top_level(app, role, name):
    """The top-level window of app with this role and name, once it shows."""

    def probe():
        for window in children(app):
            if window.getRole() == role and window.name == name:
                if window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        return None

    return wait_for(f"a {Atspi.role_get_name(role)} named {name!r}", probe)


def gone(app, role, name):
    def probe():
        return not any(w.getRole() == role and w.name == name for w in children(app))

    wait_for(f"the {name!r} window to close", probe)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    """Runs the node's press action, the one a reader offers; the call must return at once."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Fault(f"{node.name!r} has no press action, only {names}")
    started = time.monotonic()
    action.doAction(names.index("Press"))
    if time.monotonic() - started > 5:
        raise Fault(f"pressing {node.name!r} kept the reader waiting")


def expect(what, actual, expected):
    if actual != expected:
        raise Fault(f"{what}: {actual!r}, expected {expected!r}")


def focus_window(title):
    window = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
        capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return window


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


class Changes:
    """Records the values that the readout tells readers about, as they come: as its description
    and text, and as a notification that shows, which readers speak wherever the focus is."""

    EVENTS = ["object:property-change:accessible-description", "object:text-changed:insert",
              "object:state-changed:showing"]

    def __init__(self, node):
        self.node = node
        self.descriptions = []
        self.texts = []
        self.notifications = []
        self.listener = Atspi.EventListener.new(self.received)
        for event in self.EVENTS:
            self.listener.register(event)

    def received(self, event):
        role = event.source.getRole()
        if role == pyatspi.ROLE_NOTIFICATION and event.detail1:
            self.notifications.append((event.source.name, event.source.description))
            return
        if role != pyatspi.ROLE_LABEL or event.source.name != self.node.name:
            return
        # Read back: the event itself carries no description (Qt 6.4 sends the object there).
        if event.type.startswith("object:property-change"):
            self.descriptions.append(self.node.description)
        elif event.type.startswith("object:text-changed"):
            self.texts.append(text_of(self.node))

    def stop(self):
        for event in self.EVENTS:
            self.listener.deregister(event)


BOX_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}


def _buttons_in(node, found):
    for child in children(node):
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            if child.getState().contains(pyatspi.STATE_SHOWING):
                extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                found.append((extents.x, child.name))
        else:
            _buttons_in(child, found)
    return found


def box_buttons(pid, title):
    """The buttons of the showing box titled title of the program with process id pid, left to
    right; none when there is no such box."""
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.get_process_id() != pid:
            continue
        # The wizard's pages are dialogs too, titled like the boxes they open: the box is the
        # newest such window, the last of the program's.
        boxes = [window for window in children(app)
                 if window.getRole() in BOX_ROLES and window.name == title
                 and window.getState().contains(pyatspi.STATE_SHOWING)]
        if boxes:
            return [name for _, name in sorted(_buttons_in(boxes[-1], []))]
    return []


def wait_for_text(application_name, frame, label, pattern):
    window = top_level(application(application_name), pyatspi.ROLE_FRAME, frame)
    node = wait_for(f"the label named {label!r}", lambda: find(window, pyatspi.ROLE_LABEL, label))
    wait_for(f"the text of {label!r} to match {pattern!r}",
             lambda: re.search(pattern, text_of(node)))


def main(argv):
    if len(argv) == 4 and argv[1] == "buttons":
        for name in box_buttons(int(argv[2]), argv[3]):
            print(name)
    elif len(argv) == 6 and argv[1] == "wait-text":
        wait_for_text(*argv[2:])
    else:
        sys.exit(f"usage: {argv[0]} buttons PID TITLE | wait-text APPLICATION FRAME LABEL PATTERN")


if __name__ == "__main__":
    try:
        main(sys.argv)
    except Fault as fault:
        sys.exit(f"atspi: {fault}")
