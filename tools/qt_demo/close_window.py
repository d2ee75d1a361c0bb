#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks an X11 window to close, as a window manager's close button does: sends it the
WM_DELETE_WINDOW client message. Speaks the X protocol directly (standard library only), for
scripts under Xvfb where no window manager runs and xdotool can only destroy windows.

    close_window.py WINDOW_ID      (e.g. from: xdotool search --name 'Kelmosa')
"""
import os
import socket
import struct
import sys


def pad(n):
    return (4 - n % 4) % 4


def cookie(display_number):
    path = os.environ.get("XAUTHORITY") or os.path.expanduser("~/.Xauthority")
    try:
        data = open(path, "rb").read()
    except OSError:
        return b"", b""
    i = 0

    def field():
        nonlocal i
        (n,) = struct.unpack(">H", data[i:i + 2])
        value = data[i + 2:i + 2 + n]
        i += 2 + n
        return value

    while i + 2 <= len(data):
        i += 2  # family
        field()  # address
        number, name, secret = field(), field(), field()
        if number.decode() == display_number and name == b"MIT-MAGIC-COOKIE-1":
            return name, secret
    return b"", b""


def read_exact(s, n):
    out = b""
    while len(out) < n:
        chunk = s.recv(n - len(out))
        if not chunk:
            raise SystemExit("X server closed the connection")
        out += chunk
    return out


def connect():
    display = os.environ.get("DISPLAY", ":0")
    number = display.split(":")[1].split(".")[0]
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect("/tmp/.X11-unix/X" + number)
    name, secret = cookie(number)
    s.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, len(name), len(secret))
              + name + b"\0" * pad(len(name)) + secret + b"\0" * pad(len(secret)))
    head = read_exact(s, 8)
    (more,) = struct.unpack("<H", head[6:8])
    read_exact(s, more * 4)
    if head[0] != 1:
        raise SystemExit("X server refused the connection")
    return s


def intern_atom(s, name):
    raw = name.encode()
    s.sendall(struct.pack("<BBHHxx", 16, 0, (8 + len(raw) + pad(len(raw))) // 4, len(raw))
              + raw + b"\0" * pad(len(raw)))
    while True:
        reply = read_exact(s, 32)
        if reply[0] == 1:
            (atom,) = struct.unpack("<I", reply[8:12])
            return atom
        if reply[0] == 0:
            raise SystemExit("X error interning " + name)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    window = int(sys.argv[1], 0)
    s = connect()
    protocols = intern_atom(s, "WM_PROTOCOLS")
    delete = intern_atom(s, "WM_DELETE_WINDOW")
    event = struct.pack("<BBHII5I", 33, 32, 0, window, protocols, delete, 0, 0, 0, 0)
    s.sendall(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)
    intern_atom(s, "WM_PROTOCOLS")  # a round trip: the request above has been handled
    s.close()


if __name__ == "__main__":
    main()
