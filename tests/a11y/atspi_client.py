"""A small AT-SPI client for the game, as a screen reader sees it: objects found by role
and name, their actions done, and what it would say written down.

Every wait has a deadline, every bus call a timeout: a test ends, never hangs.
"""

import os
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# Milliseconds for one bus call, and for the first, which may start a service.
Atspi.set_timeout(5000, 15000)


class Failure(Exception):
    pass


def pump(seconds=0.0):
    """Lets the client's main loop run: events and cache updates arrive only then."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, find, seconds=10.0):
    """Calls find until it returns something, or fails after `seconds`."""
    end = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = find()
        except GLib.GError:
            found = None  # an object went away under us: look again
        if found:
            return found
        if time.monotonic() >= end:
            raise Failure(f"not found within {seconds:g} s: {what}")
        pump(0.05)


def role(obj):
    return obj.getRoleName()


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            if not action.doAction(i):
                raise Failure(f"{name} refused on {role(obj)} '{obj.name}'")
            return
    raise Failure(f"no action {name} on {role(obj)} '{obj.name}': {actions(obj)}")


def descendants(obj, keep=lambda o: True):
    found = []

    def walk(o):
        for child in o:
            if child is None:
                continue
            if keep(child):
                found.append(child)
            walk(child)

    walk(obj)
    return found


def find(root, role_name, name=None, shown=True):
    """The first object below root of that role (and name), showing unless said."""
    for o in descendants(root):
        if role(o) == role_name and (name is None or o.name == name):
            if not shown or showing(o):
                return o
    return None


class Game:
    """The game as its accessibility tree shows it."""

    def __init__(self):
        self.said = []  # what a screen reader would say, in order
        self.app = wait_for("the game on the accessibility bus", self._app, 30)

    def _app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "vantrel":
                return app
        return None

    def window(self, title, seconds=10.0):
        return wait_for(
            f"window '{title}'",
            lambda: next(
                (w for w in self.app if w is not None and w.name == title and showing(w)), None
            ),
            seconds,
        )

    def say(self, text):
        self.said.append(text)


def run(test):
    """Runs test(game) and reports as the other runners do; the exit code tells."""
    game = None
    try:
        game = Game()
        test(game)
    except Failure as failure:
        print(f"FAIL: {failure}")
        if game is not None and game.said:
            print("what was said:\n  " + "\n  ".join(game.said))
        print("0 passed, 1 failed")
        return 1
    if game.said:
        print("what a screen reader would say:\n  " + "\n  ".join(game.said))
    print("1 passed, 0 failed")
    return 0


def check(condition, message):
    if not condition:
        raise Failure(message)


if __name__ == "__main__":
    sys.exit("a library: run a test that imports it")
