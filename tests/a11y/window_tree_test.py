"""The game's windows as a screen reader finds them on the accessibility bus: the table,
its menus, the played-cards grid and the set-up dialog, opened and closed through their
accessible actions alone, up to the first deal."""

import re
import sys

from atspi_client import actions, check, do, descendants, find, role, run, showing, wait_for

PRESS = "Press"
CARD = re.compile(r"^(Dos|Tres|Cuatro|Cinco|Seis|Siete|Sota|Caballo|Rey|As) de "
                  r"(Bastos|Copas|Espadas|Oros)$")


def menu_item(frame, name):
    item = find(frame, "menu item", name, shown=False)
    check(item is not None, f"no menu item '{name}'")
    return item


def test(game):
    frame = game.window("Vantrel 2.2", 20)
    game.say(f"{frame.name}, {role(frame)}")
    bar = find(frame, "menu bar")
    check(bar is not None, "no menu bar")
    check([m.name for m in bar] == ["Juego", "Ayuda"], f"menus: {[m.name for m in bar]}")
    start = find(frame, "label", "Juego → Nuevo (F2) para empezar")
    check(start is not None, "the start line is not showing")
    game.say(start.name)

    # The played-cards grid: 40 cells, each saying its card and that it is not played.
    do(menu_item(frame, "Cartas jugadas"), PRESS)
    grid = game.window("Cartas jugadas.")
    cells = [o for o in descendants(grid) if o.name.endswith(", no jugada")]
    check(len(cells) == 40, f"{len(cells)} cells read 'no jugada'")
    check(any(c.name == "As de Oros, no jugada" for c in cells), "no cell reads the As de Oros")
    game.say(f"{grid.name} {cells[0].name}")
    do(find(grid, "push button", "Cerrar"), PRESS)
    wait_for("the grid closing", lambda: not showing(grid), 5)

    # A new game: the set-up dialog's boxes are named by their labels.
    do(menu_item(frame, "Nuevo"), PRESS)
    setup = wait_for(
        "the set-up dialog",
        lambda: next((w for w in game.app if w is not None and showing(w) and w is not frame
                      and find(w, "push button", "OK")), None),
    )
    boxes = [o for o in descendants(setup) if role(o) == "text"]
    names = [b.name for b in boxes]
    for label in ["Jugador:", "Contrario1:", "Contrario2:", "Contrario3:"]:
        check(label in names, f"no box named '{label}' in the set-up dialog: {names}")
    game.say(", ".join(f"{b.name} {b.queryText().getText(0, -1)}" for b in boxes))
    do(find(setup, "push button", "OK"), PRESS)

    # The first deal waits for the continue button, a named button one can press.
    go = wait_for(
        "the continue button",
        lambda: next((b for b in descendants(frame)
                      if role(b) == "push button" and showing(b) and PRESS in actions(b)
                      and not b.name.startswith("Apostar")), None),
    )
    check(go.name != "", "the continue button has no name")
    game.say(f"{go.name}, botón")
    do(go, PRESS)
    hand = wait_for(
        "the hand dealt",
        lambda: sorted({o.name for o in descendants(frame) if showing(o) and CARD.match(o.name)}),
    )
    game.say("; ".join(hand))


if __name__ == "__main__":
    sys.exit(run(test))
