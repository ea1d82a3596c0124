# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""A sound server that has stopped: it accepts connections on a unix socket and never answers.

Usage: silent-sound-server.py SOCKET_PATH

What a client sends is read and dropped, so that the client never blocks on a full socket; every
connection stays open until the client closes it or this process ends. Programs reach it through
PULSE_SERVER=unix:SOCKET_PATH, as they would reach a sound daemon that hangs.
"""

import os
import selectors
import socket
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: silent-sound-server.py SOCKET_PATH")
    path = sys.argv[1]
    if os.path.exists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(64)
    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ)
    while True:
        for key, _ in selector.select():
            if key.fileobj is listener:
                connection, _ = listener.accept()
                selector.register(connection, selectors.EVENT_READ)
            else:
                try:
                    data = key.fileobj.recv(65536)
                except OSError:
                    data = b""
                if not data:
                    selector.unregister(key.fileobj)
                    key.fileobj.close()


if __name__ == "__main__":
    main()
