#!/usr/bin/env python3
"""A desktop notification server on a private session bus, for the tests.

Usage: notification_test_server.py FOLDER

Starts a session bus of its own (a socket in FOLDER), serves org.freedesktop.Notifications on
it and writes every notification it is sent to FOLDER/notifications.jsonl, one JSON object a
line. FOLDER/ready.txt holds the bus address once it serves. Ends on SIGTERM, or by itself when
the process that started it is gone or after two minutes, and takes its bus with it.
"""

import json
import os
import signal
import subprocess
import sys

folder = sys.argv[1]
parent = os.getppid()
daemon = subprocess.Popen(
    ["dbus-daemon", "--session", "--nofork", "--print-address=1",
     "--address=unix:path=" + os.path.join(folder, "bus")],
    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
address = daemon.stdout.readline().strip()
os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

import dbus  # noqa: E402
import dbus.service  # noqa: E402
from dbus.mainloop.glib import DBusGMainLoop  # noqa: E402
from gi.repository import GLib  # noqa: E402

DBusGMainLoop(set_as_default=True)
INTERFACE = "org.freedesktop.Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.count = 0

    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.count += 1
        with open(os.path.join(folder, "notifications.jsonl"), "a") as out:
            out.write(json.dumps({"app": str(app), "summary": str(summary), "body": str(body)}) + "\n")
        return self.count

    @dbus.service.method(INTERFACE, out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(INTERFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("test", "roadix", "1", "1.2")

    @dbus.service.method(INTERFACE, in_signature="u")
    def CloseNotification(self, notification_id):
        pass


bus = dbus.SessionBus()
name = dbus.service.BusName(INTERFACE, bus)
server = Server(bus)
loop = GLib.MainLoop()


def watch():
    if os.getppid() != parent:
        loop.quit()
    return True


GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
GLib.timeout_add(200, watch)
GLib.timeout_add_seconds(120, loop.quit)
with open(os.path.join(folder, "ready.tmp"), "w") as ready:
    ready.write(address)
os.rename(os.path.join(folder, "ready.tmp"), os.path.join(folder, "ready.txt"))
try:
    loop.run()
finally:
    daemon.terminate()
    daemon.wait()
