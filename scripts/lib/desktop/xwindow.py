#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""The one X client of the scripts: reads what a window manager says about a window, and asks a
window, or the window manager, what a user or a pager would.

Run with Debian's Python (python3-xlib). Window ids may be decimal (as xdotool prints them) or
hexadecimal; ids are printed in decimal.

  props WINDOW           key=value lines: title, wm_state, net_wm_state, allowed_actions,
                         window_type, transient_for, urgent, frame_extents, viewable,
                         decorations (the frame parts the program asks for, _MOTIF_WM_HINTS),
                         icon (a digest of _NET_WM_ICON, or none)
  geometry WINDOW        shell assignments: the frame's and the client's place and size on screen
  close-button WINDOW    "X Y", the screen point at the centre of the frame's close button
  stacking               the managed windows, bottom to top, one a line
  find TITLE             the managed windows shown on screen whose title is TITLE, oldest first
  minimise WINDOW        asks for the window to be iconified, as its minimise button does
  restore WINDOW         asks for the window to be shown and activated, as a taskbar click does
  configure WINDOW X Y [W H]  asks for a new place (and size), as any program may
  close WINDOW           asks the window to close, as a window manager's close button does
                         (WM_DELETE_WINDOW); a bare server has no window manager to do it
  input-free             succeeds when no client holds the pointer or the keyboard (as a window
                         manager does while a user drags a frame); fails while one does
  wm-sync                returns once the window manager has handled every event the server
                         sent it before this request (it answers a frame-extents request for a
                         window of this command's own); fails after 20 s
"""

import hashlib
import sys
import time

import Xlib.error
from Xlib import X, Xatom, Xutil, display as xdisplay
from Xlib.protocol import event as xevent

WM_STATE_NAMES = {Xutil.WithdrawnState: "Withdrawn", Xutil.NormalState: "Normal",
                  Xutil.IconicState: "Iconic"}


# The decoration bits of _MOTIF_WM_HINTS, which programs use to ask for a frame's parts.
MOTIF_DECORATIONS = [(0x2, "border"), (0x4, "resize-handle"), (0x8, "title"), (0x10, "menu"),
                     (0x20, "minimise"), (0x40, "maximise")]


def decorations(disp, window):
    hints = cardinal_list(window, "_MOTIF_WM_HINTS", disp, disp.intern_atom("_MOTIF_WM_HINTS"))
    if len(hints) < 3 or not hints[0] & 0x2 or hints[2] & 0x1:
        return "all"
    return " ".join(name for bit, name in MOTIF_DECORATIONS if hints[2] & bit)


def icon_digest(disp, window):
    icon = cardinal_list(window, "_NET_WM_ICON", disp)
    if not icon:
        return "none"
    return hashlib.sha256(b"".join(v.to_bytes(4, "little") for v in icon)).hexdigest()[:16]


def atom_names(disp, atoms):
    return " ".join(disp.get_atom_name(atom) for atom in atoms)


def cardinal_list(window, name, disp, kind=Xatom.CARDINAL):
    prop = window.get_full_property(disp.intern_atom(name), kind)
    return list(prop.value) if prop else []


def title_of(disp, window):
    prop = window.get_full_property(disp.intern_atom("_NET_WM_NAME"),
                                    disp.intern_atom("UTF8_STRING"))
    if prop:
        value = prop.value
        return value.decode("utf-8") if isinstance(value, bytes) else value
    name = window.get_wm_name()
    return name if name is not None else ""


def props(disp, window):
    state = window.get_wm_state()
    hints = window.get_wm_hints()
    transient = window.get_wm_transient_for()
    attributes = window.get_attributes()
    return {
        "title": title_of(disp, window).replace("\n", " "),
        "wm_state": WM_STATE_NAMES.get(state.state, str(state.state)) if state else "none",
        "net_wm_state": atom_names(disp, cardinal_list(window, "_NET_WM_STATE", disp, Xatom.ATOM)),
        "allowed_actions": atom_names(
            disp, cardinal_list(window, "_NET_WM_ALLOWED_ACTIONS", disp, Xatom.ATOM)),
        "window_type": atom_names(
            disp, cardinal_list(window, "_NET_WM_WINDOW_TYPE", disp, Xatom.ATOM)),
        "transient_for": str(transient.id) if transient else "none",
        "urgent": "yes" if hints and hints.flags & Xutil.UrgencyHint else "no",
        "frame_extents": " ".join(
            str(v) for v in cardinal_list(window, "_NET_FRAME_EXTENTS", disp)),
        "viewable": "yes" if attributes.map_state == X.IsViewable else "no",
        "decorations": decorations(disp, window),
        "icon": icon_digest(disp, window),
    }


def frame_of(disp, window):
    """The window manager's frame: the ancestor whose parent is the root window."""
    root = disp.screen().root
    current = window
    while True:
        parent = current.query_tree().parent
        if parent.id == root.id or parent.id == 0:
            return current
        current = parent


def on_screen(disp, window):
    geometry = window.get_geometry()
    origin = window.translate_coords(disp.screen().root, 0, 0)
    return -origin.x, -origin.y, geometry.width, geometry.height


def geometry(disp, window):
    fx, fy, fw, fh = on_screen(disp, frame_of(disp, window))
    cx, cy, cw, ch = on_screen(disp, window)
    return (f"FRAME_X={fx} FRAME_Y={fy} FRAME_WIDTH={fw} FRAME_HEIGHT={fh} "
            f"CLIENT_X={cx} CLIENT_Y={cy} CLIENT_WIDTH={cw} CLIENT_HEIGHT={ch}")


def close_button(disp, window):
    """The close button is the rightmost square button shown in the title bar: the frame's child
    above the client that spans the frame's width and holds buttons."""
    frame = frame_of(disp, window)
    left, right, top, _ = cardinal_list(window, "_NET_FRAME_EXTENTS", disp)
    _, _, frame_width, _ = on_screen(disp, frame)
    best = None
    for bar in frame.query_tree().children:
        bar_geometry = bar.get_geometry()
        if (bar.get_attributes().map_state != X.IsViewable or bar_geometry.y >= top
                or bar_geometry.width < frame_width - left - right):
            continue
        for button in bar.query_tree().children:
            g = button.get_geometry()
            if (button.get_attributes().map_state == X.IsViewable and g.width == g.height
                    and g.width >= 6 and (best is None or g.x > best[1].x)):
                best = (button, g)
    if best is None:
        raise SystemExit("no close button in the frame's title bar")
    x, y, w, h = on_screen(disp, best[0])
    return f"{x + w // 2} {y + h // 2}"


def send_to_root(disp, window, message, data):
    root = disp.screen().root
    event = xevent.ClientMessage(window=window, client_type=disp.intern_atom(message),
                                 data=(32, (data + [0] * 5)[:5]))
    root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    disp.flush()


def close(disp, window):
    protocols = disp.intern_atom("WM_PROTOCOLS")
    event = xevent.ClientMessage(window=window, client_type=protocols,
                                 data=(32, [disp.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime,
                                            0, 0, 0]))
    window.send_event(event, event_mask=0)
    disp.flush()


def input_free(disp):
    """Whether a grab of the pointer and of the keyboard would be granted now: while another
    client holds either, the server answers AlreadyGrabbed."""
    root = disp.screen().root
    pointer = root.grab_pointer(False, X.ButtonPressMask, X.GrabModeAsync, X.GrabModeAsync,
                                X.NONE, X.NONE, X.CurrentTime)
    if pointer == X.GrabSuccess:
        disp.ungrab_pointer(X.CurrentTime)
    keyboard = root.grab_keyboard(False, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime)
    if keyboard == X.GrabSuccess:
        disp.ungrab_keyboard(X.CurrentTime)
    disp.sync()
    return pointer == X.GrabSuccess and keyboard == X.GrabSuccess


def wm_sync(disp):
    """A window manager handles its events in the order the server sends them: once it has
    answered a request sent now, it has handled all that came before."""
    root = disp.screen().root
    probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly)
    extents = disp.intern_atom("_NET_FRAME_EXTENTS")
    send_to_root(disp, probe, "_NET_REQUEST_FRAME_EXTENTS", [])
    deadline = time.monotonic() + 20
    try:
        while time.monotonic() < deadline:
            if probe.get_full_property(extents, Xatom.CARDINAL):
                return True
            time.sleep(0.02)
        return False
    finally:
        probe.destroy()
        disp.flush()


def main(argv):
    disp = xdisplay.Display()
    command = argv[1]
    root = disp.screen().root
    if command == "input-free":
        sys.exit(0 if input_free(disp) else 1)
    if command == "wm-sync":
        sys.exit(0 if wm_sync(disp) else 1)
    if command == "stacking":
        for wid in cardinal_list(root, "_NET_CLIENT_LIST_STACKING", disp, Xatom.WINDOW):
            print(wid)
        return
    if command == "find":
        # By _NET_WM_NAME, which is UTF-8 whatever the program's locale; the window manager's
        # list holds the windows in the order they were first shown.
        for wid in cardinal_list(root, "_NET_CLIENT_LIST", disp, Xatom.WINDOW):
            window = disp.create_resource_object("window", wid)
            try:
                if (window.get_attributes().map_state == X.IsViewable
                        and title_of(disp, window) == argv[2]):
                    print(wid)
            except Xlib.error.BadWindow:
                pass  # gone since the list was read
        return
    window = disp.create_resource_object("window", int(argv[2], 0))
    if command == "props":
        for key, value in props(disp, window).items():
            print(f"{key}={value}")
    elif command == "geometry":
        print(geometry(disp, window))
    elif command == "close-button":
        print(close_button(disp, window))
    elif command == "minimise":
        send_to_root(disp, window, "WM_CHANGE_STATE", [Xutil.IconicState])
    elif command == "restore":
        # Source 2: a pager or taskbar, whose requests the window manager always follows.
        send_to_root(disp, window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0])
    elif command == "close":
        close(disp, window)
    elif command == "configure":
        values = dict(zip(("x", "y", "width", "height"), (int(v) for v in argv[3:7])))
        window.configure(**values)
        disp.flush()
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)
