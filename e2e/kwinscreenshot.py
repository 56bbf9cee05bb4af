"""Saves what KWin shows in a rectangle of its layout as an image file,
through its ScreenShot2 interface on the session bus.

usage: kwinscreenshot.py X Y WIDTH HEIGHT OUT.png
"""
import os
import subprocess
import sys
import threading

import dbus

# QImage's formats that KWin hands out: ARGB32, premultiplied or not, and
# RGB32, each a 32-bit word per pixel, in memory B G R A on this machine.
BGRA_FORMATS = {4, 5, 6}


def main():
    x, y, width, height = (int(value) for value in sys.argv[1:5])
    out = sys.argv[5]
    bus = dbus.SessionBus()
    screenshot = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                                "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    chunks = []
    reader = threading.Thread(target=lambda: chunks.append(os.fdopen(read_end, "rb").read()), daemon=True)
    reader.start()
    try:
        meta = screenshot.CaptureArea(x, y, width, height, {"native-resolution": False},
                                      dbus.types.UnixFd(write_end), timeout=20)
    finally:
        os.close(write_end)
    reader.join(20)
    data = chunks[0] if chunks else b""
    shot_width, shot_height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
    if int(meta.get("format", 6)) not in BGRA_FORMATS:
        sys.exit(f"kwinscreenshot: unexpected image format {int(meta['format'])}")
    if len(data) < stride * shot_height:
        sys.exit(f"kwinscreenshot: {len(data)} bytes for {shot_width}x{shot_height}")
    rows = b"".join(data[row * stride:row * stride + shot_width * 4] for row in range(shot_height))
    subprocess.run(["convert", "-size", f"{shot_width}x{shot_height}", "-depth", "8", "bgra:-",
                    "-alpha", "off", out], input=rows, check=True)


if __name__ == "__main__":
    main()
