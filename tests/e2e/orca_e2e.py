#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: the installed program in its own Xvfb, used by mouse and
keyboard while Debian's Orca runs on buses of this script's own (orca_sitzung.py).
Orca's debug log is the transcript: each step waits until Orca has said what the step
must make it say. Each command's burst of events, as Orca received it, is counted and
must stay small enough that Orca does not drop events (it does beyond a queue of 100).
A last part runs the step program (every solver run a long one) to cancel a run.
With --dialoge it runs the journey orca-dialoge instead: the file dialogs and message
boxes on a German desktop, after each of which Orca must follow the keyboard again.

    /usr/bin/python3 tests/e2e/orca_e2e.py --build build --step-program build/tests/e2e/sudoku_schrittweise \\
        --data bench/data
Needs Debian's orca, dbus-daemon and at-spi2-core besides the tools of harness.py."""
import argparse
import os
import re
import subprocess
import sys
import traceback

from harness import JourneyFailure, Session, check, figure, run_journey, wait_for
from installiert_e2e import install, uninstall
from orca_sitzung import Orca
from sudoku_e2e import dialog_window, read_line

# Orca drops events once more than 100 wait in its queue: every command stays below.
MOST_EVENTS = 100
# A file dialog is a window of its own; Orca receives its events while the focus is in it,
# and they are the dialog's business. Bounded only against runaway growth.
MOST_DIALOG_EVENTS = 600
# Typing a name of about ten characters into a file dialog: the keys' echo and the list's
# selection, not a report of every file the dialog's model learns about.
MOST_TYPING_EVENTS = 300
# Selection changes in one dialog, from opening it to the main window's activation: the
# "Suchen in" box reported one (with a name change) for each file its model learned about,
# dozens a dialog, tens of thousands in a process that had opened many dialogs.
MOST_SELECTION_EVENTS = 10


class OrcaSession(Session):
    """A session whose program starts after Orca, on Orca's buses, as on a desktop where
    the screen reader runs before the user opens the program."""

    def __init__(self, program, locale=None):
        super().__init__(program, installed=True, locale=locale)
        self.orca = None
        self.counts = {}  # step name: (events, bound)

    def _start_program(self):
        if self.orca is None:
            self.orca = Orca(self.root, self.display, self.home, self.runtime, self.locale or "C.UTF-8").start()
        super()._start_program()

    def switch_program(self, program):
        """Ends the program and starts another one in the same X server, with Orca running on."""
        self._stop(self.app)
        self.program = program
        self.app_dir = os.path.join(self.root, "app")
        os.makedirs(self.app_dir, exist_ok=True)
        self._start_program()
        self._find_window()
        self.blank = self.screenshot()

    def close(self, keep_files=False):
        self._stop(self.app)
        if self.orca:
            self.orca.stop(spare={self.xvfb.pid} if self.xvfb else set())
        super().close(keep_files)

    def count(self, name, events, bound=MOST_EVENTS):
        self.counts[name] = (events, bound)
        figure(f"events_{name}", events)

    def step(self, name, action, pattern, what, timeout=20, bound=MOST_EVENTS):
        """Does one thing while Orca listens: waits until Orca is quiet, acts, waits until
        Orca says `pattern` and is quiet again. Counts the events of the program that Orca
        received meanwhile (as FIGURE events_<name>, at most `bound`), checks that Orca was
        never flooded meanwhile, and returns what Orca said and everything it said."""
        self.orca.wait_quiet()
        mark = self.orca.mark()
        action()
        said = self.orca.wait_said(what, pattern, mark, timeout=timeout) if pattern else None
        announcing = bool(pattern) and pattern.startswith(announced("")[:-4])
        # The words that the command changed follow its announcement after a moment.
        self.orca.wait_quiet(seconds=1.5 if announcing else 0.6)
        self.count(name, len(self.orca.events(mark)), bound)
        if announcing:
            ahead = words_ahead_of_announcement(self.orca.sourced_events(mark))
            check(not ahead, f"{what}: Orca received these words ahead of the announcement, which can drop it "
                             f"behind them: {ahead[:5]} ({len(ahead)} in all)")
            longest = self.orca.announcement_wait(mark)
            check(longest == 0, f"{what}: the announcement waited in Orca's queue of {longest} events")
        if bound == MOST_EVENTS:
            check(self.orca.deluges(mark) == 0, f"{what}: Orca dropped events in a deluge")
        return said, self.orca.speech(mark)

    def dialog_step(self, name, file_name, pattern, what):
        """A file command through its dialog (Speichern or Laden, by the step's name): as
        step(), counting the events with the dialog's own (events_<name>_mit_dialog) and
        those from the Return that closes it (events_<name>)."""
        button = "Speichern" if name.startswith("speichern") else "Laden"
        self.orca.wait_quiet()
        whole = self.orca.mark()
        self.click(button)
        wait_for(f"the dialog of {button}", lambda: dialog_window(self), timeout=20)
        # On a busy machine the window maps well before the program has told the bus of it:
        # the dialog's own events belong to the dialog, not to the Return that closes it.
        wait_for(f"Orca to hear the dialog of {button}",
                 lambda: any(t == "window:activate" and role in DIALOG_ROLES
                             for t, role in self.orca.window_events(whole)), timeout=30)
        self.orca.wait_quiet()
        self.type_text(file_name)  # the name field has the focus when the dialog opens

        def close():
            self.keys("Return")
            wait_for(f"the dialog of {button} to close", lambda: not dialog_window(self), timeout=20)
        self.step(name, close, pattern, what)
        self.count(name + "_mit_dialog", len(self.orca.events(whole)), MOST_DIALOG_EVENTS)


# The words of a light ("Zeile 4: vollständig") and a cell ("Links, Zeile 1, Spalte 2").
LIGHT = re.compile(r"^(?:Zeile|Spalte|Block) \d: ")
CELL = re.compile(r"^(?:Links|Rechts), Zeile \d, Spalte \d$")


def words_ahead_of_announcement(events):
    """The lights' names and cells' descriptions that Orca received ahead of the first
    announcement among `events` (sourced_events). Orca drops a notification's show event
    while more than 100 events wait in its queue, or more than 50 when a focus event comes:
    a command's many changed words must come after it. A description of the cell that has
    the focus is spoken at once, and may come first."""
    shown = next((k for k, (kind, role, _, detail) in enumerate(events)
                  if kind == "object:state-changed:showing" and role == "notification" and detail == 1), None)
    if shown is None:
        return []
    focused = {name for kind, _, name, detail in events[:shown] if kind == "object:state-changed:focused" and detail}
    return [f"{role} {name}" for kind, role, name, _ in events[:shown]
            if (kind == "object:property-change:accessible-name" and LIGHT.match(name)) or
            (kind == "object:property-change:accessible-description" and CELL.match(name) and name not in focused)]


def announced(text):
    """Orca's words for an announcement: the role (in English or, on a German desktop, in
    German), then the text (a pattern), with the full stop Orca ends an utterance with."""
    return r"^(?:notification|Benachrichtigung) " + text + r"\.?$"


def puzzle_file(path, puzzle):
    """A puzzle file as the program writes it: one printed number and CR LF a cell."""
    with open(path, "wb") as f:
        f.write(b"".join(b" %s \r\n" % (ch if ch != "." else "0").encode() for ch in puzzle))


def until_heard(s):
    """Clicks cells until Orca names one: the program joins the accessibility bus a moment
    after its window shows, and only then does Orca hear it."""
    for attempt in range(20):
        i = 80 - attempt % 2  # two cells in turn, so that each click moves the focus
        mark = s.orca.mark()
        s.click_left_cell(i)
        name = f"Links, Zeile 9, Spalte {i % 9 + 1}"
        try:
            wait_for(f"Orca to name {name}", lambda: any(name in u for u in s.orca.speech(mark)), timeout=3)
            return
        except JourneyFailure:
            pass
    check(False, f"Orca never named a clicked cell; it said {s.orca.speech()}")


def journey_orca(s, step_program, data_dir):
    orca = s.orca
    until_heard(s)

    # The level box is "Stufe", and its entry follows. It stands before the right grid's
    # first cell in the keyboard order.
    s.click_right_cell(0)
    s.step("fokus_stufe", lambda: s.keys("shift+Tab"), r"^Stufe editable combo box", "the level box")

    # A digit: the first one turns all 27 lights yellow, which is said as one sum.
    s.step("klick_zelle", lambda: s.click_left_cell(0), r"^Links, Zeile 1, Spalte 1 text", "the focus in cell 1")
    s.step("erste_ziffer", lambda: s.keys("5"), announced("Alle Zeilen, Spalten und Blöcke unvollständig"),
           "the first digit's lights")
    # A repeated digit.
    s.step("doppelte_ziffer", lambda: s.keys("Tab", "5"), announced("Zeile 1 und Block 1: doppelte Ziffer"),
           "the repeated digit")
    # The lights' states are on the screen for a reader who reviews it: Orca's flat review
    # reads the focused cell's line (KP_8), the row's light with it.
    s.step("flachlesen", lambda: s.keys("KP_Up"), r"Links, Zeile 1, Spalte 9 Zeile 1: doppelte Ziffer ",
           "the flat review of row 1")
    # A completed row, typed cell by cell: one announcement when it is complete.
    s.click_left_cell(27)
    _, words = s.step("zeile_tippen", lambda: s.keys(*[k for d in "123456789" for k in (d, "Tab")][:-1]),
                      announced("Zeile 4 vollständig"), "the completed row")
    notes = [w for w in words if w.startswith("notification")]
    check(len(notes) == 1, f"typing the row was announced as {notes}")
    # An entry above 9 is removed, and the reader hears so.
    s.click_left_cell(40)
    s.step("ueber_neun", lambda: s.keys("9", "period", "2"), announced(r"9\.2 entfernt, größer als 9"),
           "the removed entry")

    # A click into a filled cell: the reader says the cell, then its digit.
    _, words = s.step("klick_volle_zelle", lambda: s.click_left_cell(0), r"^Links, Zeile 1, Spalte 1 text",
                      "the clicked cell")
    named = next(k for k, w in enumerate(words) if w.startswith("Links, Zeile 1, Spalte 1"))
    check(any(w.split()[0].rstrip(".") == "5" for w in words[named:]),
          f"the click into the cell holding 5 was said as {words}")

    # Commands: each ends with one announcement of what it did.
    s.step("test", lambda: s.click("Test"),
           announced("Testrätsel geladen, 21 Vorgaben. Zeilen 1 und 4 sowie Block 1 unvollständig"), "Test")
    s.step("ausschluss", lambda: s.click("Ausschluß"),
           announced(r"Lösung nach: 00:00:0\d\. Alle Zeilen, Spalten und Blöcke vollständig"), "the solution")
    s.step("probieren", lambda: s.click("Probieren"),
           announced("Abbruch bei zweiter Prüfung -2. Zeile 1, Spalte 2 und Block 1 unvollständig"),
           "the trial solver's failure")
    s.step("abbrechen", lambda: s.click("Abbrechen"), announced("Lösung abgebrochen"), "the cancel")
    s.step("leeren", lambda: s.click("Leeren"),
           announced("Beide Gitter geleert. 8 Zeilen, 8 Spalten und 8 Blöcke unvollständig"), "Leeren")
    s.click_left_cell(0)
    s.step("ziffer_ohne_vorgabe", lambda: s.keys("1"), None, "a digit that is no given")
    s.step("ausschluss_fehler", lambda: s.click("Ausschluß"), announced("Fehlerhafte Daten"),
           "the candidate search's failure")
    s.step("erstellen", lambda: s.click("Erstellen"), announced("Neues Rätsel, 30 Vorgaben.*"), "Erstellen")
    s.step("nach_rechts", lambda: s.click("-->"), announced("Ins rechte Gitter kopiert, 30 Vorgaben"), "-->")
    s.step("nach_links", lambda: s.click("<--"), announced("Ins linke Gitter kopiert, 30 Vorgaben"), "<--")
    s.step("drehen", lambda: s.click("Drehen"), announced("Ins rechte Gitter gespiegelt"), "Drehen")
    # The file commands: the dialog is a window of its own, whose events are its own
    # business; what counts is the burst after it closes.
    s.dialog_step("speichern", "raetsel", announced("Gespeichert: raetsel\\.sud"), "the saved file")
    s.dialog_step("laden", "raetsel.sud", announced(r"Geladen: raetsel\.sud\. 30 Vorgaben"), "the loaded file")

    # A long run, cancelled: the step program, whose every solver run takes the step engine,
    # on a puzzle it needs about 10^9 steps for (loaded, since typing 81 cells keeps Orca
    # busy for a minute).
    s.switch_program(step_program)
    hard = os.path.join(s.home, "schwer.sud")
    puzzle_file(hard, read_line(data_dir, "hard.txt", 2))
    s.dialog_step("laden_schwer", hard, announced(r"Geladen: schwer\.sud\. 17 Vorgaben.*"), "the hard puzzle")
    # The run says, while it runs, how to stop it; its cancel leaves the check box unchecked.
    # It starts by keyboard, as a blind player starts it: Tab from "Laden" over "Ausgabe" to
    # "Ausschluß", then Return. (A mouse click makes Orca ask the busy program about the
    # window under the pointer, and it answers only once per slice of the run.)
    s.step("fokus_ausschluss", lambda: s.keys("Tab", "Tab"), r"^Ausschluß push button", "the focus on Ausschluß")
    orca.wait_quiet()
    mark = orca.mark()
    s.keys("Return")
    wait_for("Abbrechen to show", s.abbrechen_visible, timeout=20, interval=0.1)
    orca.wait_said("the run saying how to stop it", announced(r"Läuft noch\. Anhalten mit Esc oder dem Knopf Abbrechen"),
                   mark)
    s.step("langer_lauf", lambda: None, None, "the run going on")
    check(s.abbrechen_visible(), "the long run ended on its own")
    s.step("abbrechen_im_lauf", lambda: s.click("Abbrechen"),
           announced(r"Lösung abgebrochen\. Direkter Eingabetest aus"), "the cancel of a run")
    s.count("langer_lauf_ganz", len(orca.events(mark)))

    busy = {name: n for name, (n, bound) in s.counts.items() if n > bound}
    check(not busy, f"steps that sent Orca more events than Orca keeps up with: {busy}")


GERMAN = "de_DE.UTF-8"
DIALOG_ROLES = ("dialog", "alert", "file chooser")  # Orca's roles of the program's dialogs and boxes


def german_locale():
    """Builds the German locale where it is missing, as a German desktop has it."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "de_DE.utf8" in listed:
        return
    result = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", GERMAN], capture_output=True, text=True)
    check(result.returncode == 0, f"localedef could not build {GERMAN}: {result.stderr}")


def back_in_window(s, mark, focused, after, what):
    """After a dialog or box: Orca's last window event is the main window's activation, Orca
    never found itself without an active window, and it follows the keyboard: Tab from the
    button `focused` names the control `after`, Shift+Tab names the button again."""
    orca = s.orca

    def last_window_event():
        events = orca.window_events(mark)
        return events[-1] if events else None
    wait_for(f"{what}: the main window's window:activate",
             lambda: (lambda e: e and e[0] == "window:activate" and e[1] not in DIALOG_ROLES)(last_window_event()),
             timeout=10)
    s.step(f"tab_{what}", lambda: s.keys("Tab"), rf"^{after}\b", f"{what}: Tab to {after}")
    s.step(f"zurueck_{what}", lambda: s.keys("shift+Tab"), rf"^{focused}\b", f"{what}: Shift+Tab to {focused}")
    check(orca.lost_windows(mark) == 0,
          f"{what}: Orca found no active window after the main window's activation; {orca.window_events(mark)}")


def through_dialog(s, button, what, name=None, pattern=None, then=()):
    """Clicks `button`, types `name` into its dialog's name field and presses Return (or,
    without a name, presses Escape), presses the keys `then` in what follows (a question or a
    message box) and waits until only the main window is left and Orca said `pattern`.
    Then checks by keyboard that Orca follows the main window."""
    orca = s.orca
    orca.wait_quiet()
    mark = orca.mark()
    s.click(button)
    dialog = wait_for(f"{what}: the dialog", lambda: dialog_window(s), timeout=20)
    if name is None:
        s.keys("Escape")
    else:
        # Typing the name: each key's events, the dialog's own included, stay few.
        orca.wait_quiet()
        typing = orca.mark()
        s.type_text(name)
        orca.wait_quiet()
        s.count(f"tippen_{what}", len(orca.events(typing)), MOST_TYPING_EVENTS)
        s.keys("Return")
    for keys in then:
        box = wait_for(f"{what}: a box after the name", lambda: [w for w in s.program_windows()
                                                                  if w not in (s.window, dialog)], timeout=20)
        s.keys(*keys)
        wait_for(f"{what}: the box to close", lambda: box[0] not in s.program_windows(), timeout=20)
    wait_for(f"{what}: only the main window left", lambda: s.program_windows() == [s.window], timeout=20)
    if pattern:
        orca.wait_said(what, pattern, mark)
        longest = orca.announcement_wait(mark)
        check(longest == 0, f"{what}: the announcement waited in Orca's queue of {longest} events")
    orca.wait_quiet()
    events = orca.events(mark)
    s.count(f"{what}_mit_dialog", len(events), MOST_DIALOG_EVENTS)
    s.count(f"{what}_auswahl", events.count("object:selection-changed"), MOST_SELECTION_EVENTS)
    after = {"Speichern": "Laden", "Laden": "Ausgabe"}[button]
    back_in_window(s, mark, button, after, what)


def journey_dialoge(s, rounds):
    """A German desktop: the program and Orca under de_DE.UTF-8. Saves, saves over with the
    question answered, loads, cancels a load and loads a file that is refused with a message
    box, `rounds` times; after each dialog the main window must be Orca's active window again
    and Orca must follow Tab and Shift+Tab."""
    until_heard(s)
    s.step("test", lambda: s.click("Test"), announced("Testrätsel geladen, 21 Vorgaben.*"), "Test")
    # A given is read once: the cell, its digit, "Vorgabe", by click and by arrow key.
    s.click_left_cell(1)
    for how, go in (("pfeil", lambda: s.keys("Left")), ("klick", lambda: s.click_left_cell(0))):
        if how == "klick":
            s.keys("Right")
        _, words = s.step(f"vorgabe_{how}", go, r"^Vorgabe\.?$", f"the given by {how}")
        check(sum(w.split()[0].rstrip(".") == "1" for w in words) == 1 and words.count("Vorgabe.") == 1,
              f"the given reached by {how} was said as {words}")
    with open(os.path.join(s.app_dir, "notizen.txt"), "w", encoding="utf-8") as f:  # where the dialog starts
        f.write("Einkaufsliste\nBrot\nMilch\n")
    for r in range(1, rounds + 1):
        name = f"runde{r}"
        through_dialog(s, "Speichern", f"speichern_{r}", name, announced(rf"Gespeichert: {name}\.sud"))
        # The question before overwriting: "Ja" is one Shift+Tab from the focused "Nein".
        through_dialog(s, "Speichern", f"ueberschreiben_{r}", name, announced(rf"Gespeichert: {name}\.sud"),
                       then=[("shift+Tab", "space")])
        # The givens are said when the load changed the board (in the first round only).
        through_dialog(s, "Laden", f"laden_{r}", f"{name}.sud",
                       announced(rf"Geladen: {name}\.sud(\. 21 Vorgaben)?"))
        through_dialog(s, "Laden", f"abbrechen_{r}")
        through_dialog(s, "Laden", f"fehler_{r}", "notizen.txt", then=[("Return",)])
    busy = {name: n for name, (n, bound) in s.counts.items() if n > bound}
    check(not busy, f"steps that sent Orca more events than Orca keeps up with: {busy}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="the build folder to install from")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--step-program", required=True, help="sudoku_schrittweise, for a long run")
    parser.add_argument("--data", required=True, help="the puzzle sets (bench/data)")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder")
    parser.add_argument("--dialoge", type=int, metavar="ROUNDS",
                        help="instead: the dialogs on a German desktop, ROUNDS times five dialogs")
    args = parser.parse_args()
    os.environ.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # the program finds Orca as on a desktop
    ok = False
    prefix = None
    try:
        prefix, program = install(args.cmake, args.build)
        if args.dialoge:
            german_locale()
            ok = run_journey(OrcaSession(program, GERMAN), "orca-dialoge",
                             lambda s: journey_dialoge(s, args.dialoge), args.keep)
        else:
            ok = run_journey(OrcaSession(program), "orca", lambda s: journey_orca(s, args.step_program, args.data),
                             args.keep)
    except Exception:
        traceback.print_exc()
    finally:
        if prefix:
            uninstall(prefix)
    print(f"{int(ok)} passed, {int(not ok)} failed")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
