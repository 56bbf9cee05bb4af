#!/usr/bin/python3
"""The seat and the screen of a headless mutter, through its RemoteDesktop
and ScreenCast interfaces on the session bus. Reads one command a line from
standard input and answers "ok" once mutter has taken it:

  move X Y, click, press, release, keydown CODE, keyup CODE (evdev codes),
  shot PATH   writes what the screen shows now as a PNG

Prints "ready" once the pointer can be placed and a frame of the screen has
come. The pointer is placed through the screen's stream, which is what
mutter's absolute motion needs; the stream leaves the pointer out.
"""
import subprocess
import sys

import dbus
import dbus.mainloop.glib
import gi

gi.require_version("Gst", "1.0")
from gi.repository import GLib, Gst

BTN_LEFT = 0x110

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
Gst.init(None)
bus = dbus.SessionBus()
loop = GLib.MainLoop()
state = {"sample": None, "ready": False}


remote = bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
remote_path = remote.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop")
remote_session = bus.get_object("org.gnome.Mutter.RemoteDesktop", remote_path)
desk = dbus.Interface(remote_session, "org.gnome.Mutter.RemoteDesktop.Session")
session_id = remote_session.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                                dbus_interface="org.freedesktop.DBus.Properties")

cast = bus.get_object("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast")
cast_path = cast.CreateSession({"remote-desktop-session-id": session_id},
                               dbus_interface="org.gnome.Mutter.ScreenCast")
cast_session = bus.get_object("org.gnome.Mutter.ScreenCast", cast_path)
display = bus.get_object("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig")
monitors = display.GetCurrentState(dbus_interface="org.gnome.Mutter.DisplayConfig")[1]
connector = str(monitors[0][0][0])
stream_path = cast_session.RecordMonitor(connector, {"cursor-mode": dbus.UInt32(0)},
                                         dbus_interface="org.gnome.Mutter.ScreenCast.Session")
stream = bus.get_object("org.gnome.Mutter.ScreenCast", stream_path)


def on_sample(sink):
    state["sample"] = sink.emit("pull-sample")
    if not state["ready"]:
        state["ready"] = True
        print("ready", flush=True)
    return Gst.FlowReturn.OK


def on_stream(node_id):
    pipeline = Gst.parse_launch(
        "pipewiresrc path=%d always-copy=true ! videoconvert ! video/x-raw,format=RGB ! "
        "appsink name=sink emit-signals=true max-buffers=1 drop=true sync=false" % node_id)
    pipeline.get_by_name("sink").connect("new-sample", on_sample)
    pipeline.set_state(Gst.State.PLAYING)
    state["pipeline"] = pipeline


stream.connect_to_signal("PipeWireStreamAdded", on_stream,
                         dbus_interface="org.gnome.Mutter.ScreenCast.Stream")
desk.Start()


def shot(path):
    """Writes the last frame of the stream, which mutter sends whenever the
    screen changes, as a PNG through ImageMagick."""
    sample = state["sample"]
    caps = sample.get_caps().get_structure(0)
    width, height = caps.get_value("width"), caps.get_value("height")
    buffer = sample.get_buffer()
    ok, info = buffer.map(Gst.MapFlags.READ)
    data = bytes(info.data)
    buffer.unmap(info)
    stride = len(data) // height
    rows = b"".join(data[y * stride:y * stride + width * 3] for y in range(height))
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "rgb:-", path],
                   input=rows, check=True)


def command(line):
    words = line.split()
    if words[0] == "move":
        desk.NotifyPointerMotionAbsolute(stream_path, float(words[1]), float(words[2]))
    elif words[0] in ("click", "press"):
        desk.NotifyPointerButton(BTN_LEFT, True)
        if words[0] == "click":
            desk.NotifyPointerButton(BTN_LEFT, False)
    elif words[0] == "release":
        desk.NotifyPointerButton(BTN_LEFT, False)
    elif words[0] in ("keydown", "keyup"):
        desk.NotifyKeyboardKeycode(dbus.UInt32(int(words[1])), words[0] == "keydown")
    elif words[0] == "shot":
        shot(words[1])
    else:
        return False
    return True


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        loop.quit()
        return False
    try:
        print("ok" if command(line) else "refused", flush=True)
    except Exception as error:
        print("error: %s" % error, file=sys.stderr, flush=True)
        print("refused", flush=True)
    return True


GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
loop.run()
