"""A whole short game by the keyboard alone: real X key events, as xdotool types them,
from F2 to the score sheet, with the keyboard mode chosen in the settings file and no
assistive technology running. Nothing here reads the game's accessibility tree: only
the windows' titles tell the test where the game is.

The keys are a player's who knows nothing of the cards: Enter takes the step the game
waits for, Right then Enter tries the next bid or card when one is refused, and Home now
and then starts the row again."""

import itertools
import os
import re
import subprocess
import sys
import time

SECONDS = 150


class Failure(Exception):
    pass


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10).stdout


def window(title):
    found = xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$").split()
    return found[0] if found else None


def wait_for(title, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = window(title)
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"no window '{title}' within {seconds} s")


def key(*names):
    xdotool("key", "--delay", "30", *names)


class FocusKeeper:
    """What a window manager does and a bare Xvfb does not: when a window closes, the
    keyboard goes back to the table instead of to nowhere."""

    def __init__(self, table):
        self.table = table

    def keep(self):
        focused = xdotool("getwindowfocus").strip()
        shown = xdotool("search", "--onlyvisible", "--pid", os.environ["VANTREL_PID"], "").split()
        # The root window answers every search; it has no name.
        if focused not in shown or not xdotool("getwindowname", focused).strip():
            xdotool("windowfocus", "--sync", self.table)


def test():
    table = wait_for("Vantrel 2.2", 30)
    focus = FocusKeeper(table)
    xdotool("windowfocus", "--sync", table)
    key("F2")
    wait_for("Configuración")
    key("Return")  # OK is the dialog's default button

    presses = 0
    start = time.monotonic()
    end = start + SECONDS
    for round in itertools.count(1):
        if window("Puntuación"):
            break
        if time.monotonic() > end:
            raise Failure(f"no score sheet after {presses} key presses in {SECONDS} s")
        focus.keep()
        key("Return")
        time.sleep(0.1)
        focus.keep()
        key("Right", "Return")
        time.sleep(0.1)
        presses += 3
        if round % 10 == 0:
            key("Home")  # back to the first card, past the end of the row
            presses += 1
    print(f"the score sheet after {presses} key presses, {time.monotonic() - start:.0f} s")


def main():
    try:
        test()
    except Failure as failure:
        print(f"FAIL: {failure}")
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
