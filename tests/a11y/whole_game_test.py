"""A whole short game played through the accessibility bus alone, as a blind player with
a screen reader plays it: every step found by its name, taken by its action, and known
from what the game announces. What a screen reader would say is written down as it goes.

The game is one block of four deals ("Todas"); run-atspi gives it the settings file."""

import re
import sys
import time

import pyatspi

from atspi_client import (Failure, actions, check, descendants, do, find, pump, role, run,
                          showing, wait_for)

PRESS = "Press"
PLAY = "Jugar"
SECONDS = 150
CARD = re.compile(r"^(Dos|Tres|Cuatro|Cinco|Seis|Siete|Sota|Caballo|Rey|As) de "
                  r"(Bastos|Copas|Espadas|Oros)$")


class Listener:
    """What Orca would speak: notifications as they appear, and the focus as it moves."""

    def __init__(self, game):
        self.game = game
        self.announced = []
        self.hand_size, self.refused = 0, set()  # the cards refused in this turn
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:showing",
                                               "object:state-changed:focused")

    def on_event(self, event):
        if not event.detail1:
            return
        try:
            source = event.source
            kind, name = role(source), source.name
        except Exception:  # gone already: nothing a reader could say either
            return
        if event.type.endswith("showing") and kind == "notification":
            self.announced.append(name)
            self.game.say(name)
        elif event.type.endswith("focused") and name:
            self.game.say(f"[{name}, {kind}]")


def enabled(obj):
    return obj.getState().contains(pyatspi.STATE_ENABLED)


def other_windows(game):
    """The windows open over the table: messages, the trump chooser, the score sheet."""
    return [w for w in game.app if w is not None and showing(w)
            and not (w.name == "Vantrel 2.2" and role(w) == "frame")]


def step(game, frame, listener):
    """Takes the one step the game waits for; True when the score sheet is up."""
    for window in other_windows(game):
        if window.name == "Puntuación":
            game.say(f"{window.name}, ventana")
            return True
        buttons = {b.name: b for b in descendants(window) if role(b) == "push button"}
        if {"Bastos", "Copas", "Oros", "Espadas"} <= set(buttons):
            do(buttons["Oros"], PRESS)
            return False
        ok = buttons.get("Aceptar") or buttons.get("OK")
        if ok is not None:  # a message: what it says is read, then it is closed
            text = [o.name for o in descendants(window) if role(o) == "label" and o.name]
            game.say(" ".join(text))
            do(ok, PRESS)
            return False

    shown = [o for o in descendants(frame) if showing(o)]
    bids = [o for o in shown if role(o) == "push button" and o.name.startswith("Apostar")
            and enabled(o)]
    if bids:
        do(bids[0], PRESS)
        return False
    hand = [o for o in shown if CARD.match(o.name) and PLAY in actions(o)]
    if len(hand) != listener.hand_size:  # a new turn: what was refused may be legal now
        listener.hand_size, listener.refused = len(hand), set()
    for card in hand:
        if card.name in listener.refused:
            continue
        heard = len(listener.announced)
        do(card, PLAY)
        pump(0.2)
        if "No es una carta válida." not in listener.announced[heard:]:
            return False
        listener.refused.add(card.name)
    buttons = [o for o in shown if role(o) == "push button" and PRESS in actions(o)
               and not o.name.startswith("Apostar") and o.name]
    if buttons and not hand:
        do(buttons[0], PRESS)
    return False


def test(game):
    frame = game.window("Vantrel 2.2", 20)
    listener = Listener(game)
    do(find(frame, "menu item", "Nuevo", shown=False), PRESS)
    setup = wait_for("the set-up dialog",
                     lambda: next((w for w in game.app if w is not None and showing(w)
                                   and w.name == "Configuración"), None))
    do(find(setup, "push button", "OK"), PRESS)

    end = time.monotonic() + SECONDS
    while not step(game, frame, listener):
        if time.monotonic() > end:
            raise Failure(f"the game did not end within {SECONDS} s")
        pump(0.1)

    said = "\n".join(game.said)
    for line in ["Te toca apostar", "Echa una carta", "gana la baza", "Ronda puntuada",
                 "Fin de la partida"]:
        check(line in said, f"never announced: '{line}'")
    check(re.search(r"\w+ juega (el|la) \w+ de \w+", said), "no card announced as played")


if __name__ == "__main__":
    sys.exit(run(test))
