"""Mavu as a screen reader meets it: through AT-SPI, on a virtual X server with a
session bus and an accessibility bus of its own.

Reads the names, descriptions and values of a card, a place, a counter and the
check; starts a game with the "Start Bücher" button's action and tries another tab,
and prints the events that reach a screen reader meanwhile; asks the program's
language as a screen reader does. Every process started
here, and every process they leave behind, is ended before the script exits.

Usage: screenreader.py PROGRAM
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

APP_NAME = "MaVuII"
PR_SET_CHILD_SUBREAPER = 36

failures = []


def check(what, got, expected):
    if got == expected:
        print(f"ok    {what}: {got!r}")
    else:
        print(f"FAIL  {what}: {got!r}, expected {expected!r}")
        failures.append(what)


def read_line(pipe, seconds):
    """A line a starting process writes to a pipe, within a time limit."""
    ready, _, _ = select.select([pipe], [], [], seconds)
    if not ready:
        raise RuntimeError("no answer from a starting process")
    return pipe.readline().decode().strip()


class Processes:
    """What this script starts, ended and reaped by their ids when it is done."""

    def __init__(self):
        self.started = []
        # Processes that the started ones leave behind come to this script, not to
        # the system, so that it can end them too.
        ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def start(self, args, **kwargs):
        p = subprocess.Popen(args, **kwargs)
        self.started.append(p)
        return p

    def children(self):
        mine = str(os.getpid())
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    # The parent follows the command's closing parenthesis.
                    fields = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if fields[1] == mine:
                found.append(int(entry))
        return found

    def end_all(self):
        for p in reversed(self.started):
            if p.poll() is None:
                p.terminate()
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            left = self.children()
            if not left:
                break
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM if time.monotonic() < deadline - 1 else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            while True:
                try:
                    pid, _ = os.waitpid(-1, os.WNOHANG)
                except ChildProcessError:
                    break
                if pid == 0:
                    break
            time.sleep(0.05)
        for p in self.started:
            p.poll()


def start_desktop(processes, runtime):
    """A virtual X server, a session bus and the accessibility bus on it."""
    display_read, display_write = os.pipe()
    processes.start(
        ["Xvfb", "-displayfd", str(display_write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(display_write,), stderr=subprocess.DEVNULL)
    os.close(display_write)
    with os.fdopen(display_read, "rb") as pipe:
        os.environ["DISPLAY"] = ":" + read_line(pipe, 10)

    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, 10)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stderr=subprocess.DEVNULL)


def wait_for_application(pyatspi, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.1)
    return None


def showing_controls(pyatspi, root):
    """Every control on the screen, by role and name: a screen reader's review."""
    found = {}
    pending = [root]
    while pending:
        node = pending.pop()
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            # The tabs' captions are padded with blanks.
            found.setdefault((child.getRoleName(), child.name.strip()), child)
            pending.append(child)
    return found


def main(program):
    processes = Processes()
    runtime = tempfile.mkdtemp(prefix="mavu-atspi-")
    try:
        start_desktop(processes, runtime)
        # On an English desktop: the language the program tells is its own.
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LANGUAGE="",
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   PULSE_SERVER="unix:/nonexistent")
        quiet = None if os.environ.get("MAVU_ATSPI_DEBUG") else subprocess.DEVNULL
        processes.start([program], env=env, stdout=quiet, stderr=quiet)

        # The accessibility library finds the buses through the environment set above.
        import pyatspi
        from gi.repository import GLib

        # A busy machine may take a while to start the program.
        app = wait_for_application(pyatspi, 60)
        if app is None:
            print("FAIL  the program did not appear on the accessibility bus")
            return 1
        review(pyatspi, GLib, app)
    finally:
        processes.end_all()
        if os.environ.get("MAVU_ATSPI_DEBUG"):
            print("started:", [p.pid for p in processes.started], "left:", processes.children())
        shutil.rmtree(runtime, ignore_errors=True)
    return 1 if failures else 0


def review(pyatspi, GLib, app):
    controls = showing_controls(pyatspi, app)

    def control(role, name):
        found = controls.get((role, name))
        if found is None:
            check(f"a {role} named {name!r}", None, "present")
        return found

    # The Greek board is in view at the start: its cards lie on their places.
    card = control("image", "Matthäus")
    place = control("label", "Platz 40")
    if place:
        check("the place's book, before any game", place.description, "Matthäus")
    counter = control("label", "Bonuspunkte")
    if counter:
        check("the bonus points, as a number", counter.queryValue().currentValue, 50.0)
        check("the bonus points, as text", counter.description, "50")
    check_indicator = control("label", "Prüfung")
    if check_indicator:
        check("the check", check_indicator.description, "nicht geprüft")
    if card is None or place is None:
        return

    # What reaches a screen reader while a game starts and another tab is refused.
    events = []
    kinds = ["object:property-change:accessible-description",
             "object:property-change:accessible-value",
             "object:property-change:accessible-name",
             "object:state-changed:showing"]

    def heard(event):
        try:
            events.append((event.type, event.source.getRoleName(), event.source.name,
                           event.detail1))
        except Exception:  # the source may be gone already
            pass

    def start_game():
        press(pyatspi, controls[("push button", "Start Bücher")])
        GLib.timeout_add(2500, try_other_tab)
        return False

    def try_other_tab():
        press(pyatspi, controls[("page tab", "Übungen")])
        GLib.timeout_add(500, stop)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(heard, *kinds)
    GLib.timeout_add(100, start_game)
    GLib.timeout_add(10000, stop)  # a safety net
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, *kinds)

    # Showing and hiding come by the hundred as the pages change; the rest is told.
    for e in events:
        if e[0] != "object:state-changed:showing" or e[1] == "alert":
            print("heard", *e)
    check("the place, during the game", place.description, "frei")
    check("the place's description change was sent",
          ("object:property-change:accessible-description", "label", "Platz 40", 0) in events, True)
    check("the laid count's value change was sent",
          ("object:property-change:accessible-value", "label", "Gelegte Karten", 0) in events, True)
    # Qt 6.4 passes no alert on to AT-SPI: the notice appears as an alert, and its
    # words are said by a notification that appears with them as its name.
    notice = "zuerst \"Stop\" drücken!"
    check("the notice appeared as an alert and was said",
          [e for e in events if e[2] == notice and e[0] == "object:state-changed:showing"],
          [("object:state-changed:showing", "alert", notice, 1),
           ("object:state-changed:showing", "notification", notice, 1)])
    # In a status bar, so that a screen reader says the words without the role.
    lines = [c for (role, name), c in showing_controls(pyatspi, app).items()
             if role == "status bar"]
    check("the words are said from a status bar", len(lines), 1)
    check("the program tells its language", application_locale(app), "de_DE")


def application_locale(app):
    """The language the program tells a screen reader that asks its application."""
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "ListNames", None, None, 0, -1, None).unpack()[0]
    lc_messages = 1
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            root = bus.call_sync(name, "/org/a11y/atspi/accessible/root",
                                 "org.freedesktop.DBus.Properties", "Get",
                                 GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                 None, 0, 2000, None).unpack()[0]
            if root != APP_NAME:
                continue
            return bus.call_sync(name, "/org/a11y/atspi/accessible/root",
                                 "org.a11y.atspi.Application", "GetLocale",
                                 GLib.Variant("(u)", (lc_messages,)), None, 0, 2000,
                                 None).unpack()[0]
        except GLib.Error:
            continue
    return None


def press(pyatspi, accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    action.doAction(0)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
