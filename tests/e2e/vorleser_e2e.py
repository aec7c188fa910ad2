#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen reader's journey: the real program in its own Xvfb on an accessibility
bus (AT-SPI), its tree read through pyatspi as a screen reader such as Orca reads it,
the keys typed with xdotool and the lights' colours read off screenshots. What Orca
itself makes of it is the journey of orca_e2e.py.

Runs inside a session bus of its own, which starts the accessibility bus on demand:
    dbus-run-session -- /usr/bin/python3 tests/e2e/vorleser_e2e.py --program build/gui/sudoku
Needs Debian's at-spi2-core, python3-pyatspi and dbus besides the tools of harness.py."""
import argparse
import os
import re
import sys
import time

from harness import GREEN, RED, YELLOW, JourneyFailure, Session, check, close_to, run_journey, wait_for

CELL = re.compile(r"^(Links|Rechts), Zeile ([1-9]), Spalte ([1-9])$")
LIGHT = re.compile(r"^((Zeile|Spalte|Block) ([1-9])): (.*)$")  # unit, kind, number, state
LIGHT_KINDS = {"Zeile": "row", "Spalte": "column", "Block": "block"}  # as harness.light_points names them
WORDS = {GREEN: "vollständig", YELLOW: "unvollständig", RED: "doppelte Ziffer"}
_FINAL = "lässt sich nicht rückgängig machen."
HINTS = {
    "Pfeil nach rechts": "Linkes Gitter ins rechte kopieren; seine Ziffern werden Vorgaben. "
                         "Überschreibt das rechte Gitter und " + _FINAL,
    "Pfeil nach links": "Rätsel aus dem rechten Gitter ins linke kopieren. Überschreibt das linke Gitter und " + _FINAL,
    "Test": "Ein festes Testrätsel in beide Gitter laden. Überschreibt beide Gitter und " + _FINAL,
    "Erstellen": "Ein neues Rätsel der gewählten Stufe in beide Gitter schreiben. "
                 "Überschreibt beide Gitter und " + _FINAL,
    "Probieren": "Rätsel durch Probieren lösen: füllt die Zellen links, die rechts leer sind. "
                 "Eine dort getippte Ziffer gilt als schon probiert, es versucht nur höhere; eine richtige "
                 "endet so in einem Abbruch. Lässt sich nicht rückgängig machen.",
    "Ausschluß": "Rätsel durch Ausschließen von Kandidaten lösen: füllt die Zellen links, die rechts leer sind. "
                 "Eine dort getippte Ziffer ist eine Sackgasse: Die Suche leert sie beim Zurückgehen oder endet "
                 "mit „Fehlerhafte Daten“. Lässt sich nicht rückgängig machen.",
    "Speichern": "Nur das rechte Gitter als Rätsel in eine Datei speichern. "
                 "Ändert kein Gitter. Getippte Ziffern vorher mit --> nach rechts kopieren.",
    "Laden": "Ein Rätsel aus einer Datei in beide Gitter laden. Überschreibt beide Gitter und " + _FINAL,
    "Drehen": "Linkes Gitter an der Diagonale gespiegelt ins rechte schreiben. "
              "Überschreibt das rechte Gitter und " + _FINAL,
    "Leeren": "Beide Gitter leeren. Lässt sich nicht rückgängig machen.",
    "Ausgabe": "Linkes Gitter als HTML-Seite speichern und im Browser zeigen. Ändert kein Gitter.",
}


class Reader:
    """What a screen reader sees: the program's tree and the events it sends. It
    listens before the program starts, as a screen reader that is already running."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-name")

    def _heard(self, event):
        self.events.append(event.source.name if event.source else None)

    def lights_heard(self):
        """The units of the lights whose name changes the bus reported."""
        return {m.group(1) for m in map(LIGHT.match, filter(None, self.events)) if m}

    def pump(self, seconds=0.0):
        """Delivers the events that have arrived, for at least the given time."""
        end = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def application(self, name):
        def find():
            for app in self.pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name:
                    return app
            return None
        return wait_for(f"the application {name} on the accessibility bus", find, timeout=30, interval=0.2)

    @staticmethod
    def tree(root):
        nodes, todo = [], [root]
        while todo:
            node = todo.pop()
            for child in node:
                if child is not None:
                    nodes.append(child)
                    todo.append(child)
        return nodes

    @staticmethod
    def fresh(node):
        node.clear_cache()  # read the program's present state, not what the bus library kept
        return node

    def description(self, node):
        return self.fresh(node).description

    def name(self, node):
        return self.fresh(node).name

    def focused(self, nodes):
        return [n.name for n in nodes if self.fresh(n).getState().contains(self.pyatspi.STATE_FOCUSED)]


def journey_vorleser(s, reader):
    app = reader.application("sudoku")
    nodes = Reader.tree(app)
    role = lambda n: n.getRole()
    P = reader.pyatspi

    # 162 cells, each named with its grid, row and column, and the level box's field.
    fields = [n for n in nodes if role(n) == P.ROLE_TEXT]
    names = [n.name for n in fields]
    check(all(names), f"a text field without a name among {len(fields)}")
    check(len(set(names)) == len(names), "two text fields share a name")
    cells = {n.name: n for n in fields if CELL.match(n.name)}
    wanted = {f"{g}, Zeile {r}, Spalte {c}" for g in ("Links", "Rechts") for r in range(1, 10) for c in range(1, 10)}
    check(set(cells) == wanted, f"cell names: {sorted(set(cells) ^ wanted)[:6]} differ")
    check(len(fields) == 163 and "Stufe" in names, f"text fields besides the cells: {sorted(set(names) - wanted)}")

    # 27 lights, whose names say their unit and what their colour shows: a reader reviewing
    # the screen reads the name.
    lights = {LIGHT.match(n.name).group(1): n for n in nodes if role(n) == P.ROLE_LABEL and LIGHT.match(n.name)}
    check(len(lights) == 27, f"{len(lights)} lights on the bus: {sorted(lights)}")

    def state(unit):
        match = LIGHT.match(reader.name(lights[unit]))
        return match.group(4) if match and match.group(1) == unit else None

    def words_match_colours(when):
        shown = {(kind, j): colour for kind, j, colour in s.lights()}
        for unit in lights:
            kind, number = unit.split()
            colour = shown[(LIGHT_KINDS[kind], int(number) - 1)]
            expected = next((w for c, w in WORDS.items() if close_to(colour, c)), None)
            said = state(unit)
            check(said == expected, f"{when}: {unit} says {said!r} but shows {colour}")
    # At start the lights are green, yet no unit is complete: their words say so.
    for unit in lights:
        check(state(unit) == "noch nicht geprüft", f"at start {unit} says {state(unit)!r}")
    check(all(close_to(colour, GREEN) for _, _, colour in s.lights()), "a light is not green at start")

    # The focus: the cell the user clicks is the one the reader names.
    s.click_left_cell(40)
    wait_for("the focus in the middle cell", lambda: reader.focused(fields) == ["Links, Zeile 5, Spalte 5"], timeout=15)

    # A repeated digit: the row's light says so, and tells the bus.
    s.click_left_cell(0)
    s.keys("5")
    wait_for("Zeile 1 to say unvollständig", lambda: state("Zeile 1") == "unvollständig", timeout=15)
    # The lights tell the bus a moment after the announcement (Ansage.h), a few at a time.
    reader.pump(2.5)
    reader.events.clear()
    s.keys("Tab", "5")
    wait_for("Zeile 1 to say doppelte Ziffer", lambda: state("Zeile 1") == "doppelte Ziffer", timeout=15)

    def heard():
        reader.pump()
        return {"Zeile 1", "Block 1"} <= reader.lights_heard()
    wait_for("the bus to hear of Zeile 1 and Block 1", heard, timeout=15)
    reader.pump(0.5)
    check(reader.lights_heard() == {"Block 1", "Zeile 1"}, f"lights that told the bus: {reader.events}")
    words_match_colours("after the repeated digit")

    # The buttons explain themselves.
    buttons = {n.name: n for n in nodes if role(n) == P.ROLE_PUSH_BUTTON}
    for name, hint in HINTS.items():
        check(name in buttons, f"no button named {name!r} among {sorted(buttons)}")
        said = reader.description(buttons[name])
        check(said == hint, f"{name} describes itself as {said!r}")

    # "-->" makes the two typed digits givens, and the reader hears which cells they are.
    s.click("-->")
    def givens():
        return {name for name, node in cells.items()
                if name.startswith("Links") and reader.description(node) == "Vorgabe"}
    wait_for("the two givens", lambda: givens() == {"Links, Zeile 1, Spalte 1", "Links, Zeile 1, Spalte 2"},
             timeout=15)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built sudoku executable")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder")
    args = parser.parse_args()
    check(os.environ.get("DBUS_SESSION_BUS_ADDRESS"), "no session bus: run this under dbus-run-session")
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"  # the program joins the bus as under a screen reader
    reader = Reader()  # listening before the program starts, as a running screen reader does
    ok = run_journey(Session(args.program), "vorleser", lambda s: journey_vorleser(s, reader), args.keep)
    print(f"{int(ok)} passed, {int(not ok)} failed")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
