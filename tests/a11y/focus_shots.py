"""The keyboard mode's focus marks as a player sees them, on the continue button, a bid
and a card of the hand: run-atspi GAME focus_shots.py FOLDER, with A11Y_READER=0 and the
short game's settings (VANTREL_INI). Not a test: the pictures are for looking at."""

import subprocess
import sys
import time

from keys_game_test import FocusKeeper, key, wait_for, xdotool

AREA = "530x400+320+300"  # the cloth of a table centred on a 1280 by 1024 screen


def shot(folder, name):
    subprocess.run(["import", "-window", "root", "-crop", AREA, f"{folder}/{name}.png"],
                   check=True, timeout=30)


def main(folder):
    table = wait_for("Vantrel 2.2", 30)
    focus = FocusKeeper(table)
    xdotool("windowfocus", "--sync", table)
    key("F2")
    wait_for("Configuración")
    key("Return")
    time.sleep(0.5)
    focus.keep()
    time.sleep(0.5)
    shot(folder, "keyboard-focus-continue")
    key("Return")
    time.sleep(2.5)  # the computers bid before the human
    key("Right")
    time.sleep(0.4)
    shot(folder, "keyboard-focus-bid")
    key("Tab", "Right", "Right")
    time.sleep(0.4)
    shot(folder, "keyboard-focus-card")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
