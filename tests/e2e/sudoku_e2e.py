#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end journeys: the real sudoku program in a private Xvfb, driven only by
# mouse and keyboard; results are read only from screenshots and the files it writes.
# Usage: sudoku_e2e.py --program PATH --data bench/data [JOURNEY ...]
import argparse
import os
import re
import shutil
import sys
import time
import urllib.parse

from harness import (BUTTONS, GREEN, RED, STUFE_COMBO, YELLOW, JourneyFailure, Session, pixel_box, check, close_to, figure,
                     run_journey, wait_for)
from page import Page, is_complete_solution, repeats

TEST_PUZZLE = "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9"

# Puzzles typed in and solved: (set, line from 1, solver). The general ones need few
# backtracking steps; the hard one needs 69 million and is solved at once on a clean board.
AUSSCHLUSS_CASES = [("general.txt", 784, "Ausschluß"), ("general.txt", 981, "Ausschluß"),
                    ("general.txt", 106, "Ausschluß")]
SCHNELL_CASES = [("hard.txt", 1, "Ausschluß"), ("hard.txt", 1, "Probieren")]
# The user's own attempt: after "-->", the solution's digits typed into late free cells.
SCHNELL_GETIPPT = [("hard.txt", 1, "Ausschluß", 1), ("hard.txt", 25, "Ausschluß", 1), ("hard.txt", 25, "Ausschluß", 5)]

# "Stufe" list index, its entry, and the givens a created puzzle has.
LEVELS = [(0, "leicht", 30), (1, "mittel", 25), (2, "schwer", 20)]

SOLVE_TIMEOUT = 90
LBLZEIT = (4920, 3840, 3375, 255)


def read_line(data_dir, name, number):
    with open(os.path.join(data_dir, name), encoding="ascii") as f:
        return f.read().split("\n")[number - 1].strip()


# --- steps shared by the journeys -------------------------------------------------------

def export_page(s):
    """Presses "Ausgabe" and returns the page once it is written and handed to xdg-open."""
    page_path = os.path.join(s.app_dir, "sudoku.htm")
    for p in (page_path, s.opened_log):
        if os.path.exists(p):
            os.remove(p)
    s.click("Ausgabe")

    def opened():
        if not (os.path.exists(page_path) and os.path.exists(s.opened_log)):
            return None
        with open(s.opened_log, encoding="utf-8") as f:
            text = f.read()
        return text.splitlines() if text.endswith("\n") else None
    targets = wait_for("the page and its opening", opened, timeout=20)
    check(len(targets) == 1, f"xdg-open was called {len(targets)} times: {targets}")
    target = targets[0]
    if target.startswith("file:"):
        target = urllib.parse.unquote(urllib.parse.urlparse(target).path)
    check(os.path.realpath(target) == os.path.realpath(page_path),
          f"xdg-open received {targets[0]!r}, expected the page {page_path}")
    with open(page_path, "rb") as f:
        return Page(f.read())


def wait_solved(s, what):
    """Waits until the run has ended with every unit solved: Abbrechen gone, 27 lights green."""
    def solved():
        shot = s.screenshot()
        if s.abbrechen_visible(shot):
            return None
        lights = s.lights(shot)
        return shot if all(close_to(colour, GREEN) for _, _, colour in lights) else None
    return wait_for(what, solved, timeout=SOLVE_TIMEOUT, interval=0.2)


def wait_stable_givens(s, what, minimum=1):
    """Waits until no run shows Abbrechen and the light green given cells stay the same
    on two screenshots in a row; returns those cells."""
    previous = [None]

    def settled():
        shot = s.screenshot()
        if s.abbrechen_visible(shot):
            previous[0] = None
            return None
        givens = s.given_cells(shot)
        same = givens == previous[0]
        previous[0] = givens
        return givens if same and len(givens) >= minimum else None
    return wait_for(what, settled, timeout=SOLVE_TIMEOUT, interval=0.3)


def clear_board(s):
    """Presses "Leeren"; the page exported right after it shows an empty board."""
    s.click("Leeren")
    page = export_page(s)
    check(page.grid() == "." * 81 and not page.givens(), f"Leeren left {page.grid()} (bold {page.givens()})")


def check_page_puzzle(page, puzzle, context):
    """The page shows exactly the puzzle's digits, all of them bold."""
    for i, ch in enumerate(puzzle):
        given = ch not in ".0"
        check(page.bold[i] == given, f"{context}: cell {i} bold is {page.bold[i]}, expected {given}")
        check(page.digits[i] == (int(ch) if given else None),
              f"{context}: cell {i} shows {page.digits[i]}, expected {ch}")


def check_solution_page(page, puzzle, context):
    grid = page.grid()
    check(is_complete_solution(grid), f"{context}: not a complete solution: {grid}")
    for i, ch in enumerate(puzzle):
        given = ch not in ".0"
        check(page.bold[i] == given, f"{context}: cell {i} bold is {page.bold[i]}, expected {given}")
        if given:
            check(grid[i] == ch, f"{context}: given {ch} of cell {i} became {grid[i]}")
    check(page.status.startswith("Lösung nach: "), f"{context}: status {page.status!r}")
    check(page.status_bytes.startswith(b"L\xf6sung nach: "), f"{context}: status bytes {page.status_bytes!r}")
    return grid


def choose_level(s, index):
    """Opens the "Stufe" list with its arrow and picks entry index by keyboard."""
    x0, y0, x1, y1 = pixel_box(*STUFE_COMBO)
    own = lambda: s.xdotool("search", "--onlyvisible", "--pid", str(s.app.pid), check_rc=False).split()
    before = set(own())
    s.click_at(x1 - 8, (y0 + y1) // 2)
    wait_for("the Stufe list to open", lambda: set(own()) - before, timeout=15)
    s.keys("Home", *(["Down"] * index), "Return")
    wait_for("the Stufe list to close", lambda: not (set(own()) - before), timeout=15)


def dialog_window(s):
    """The file dialog: a second visible window titled Sudoku."""
    others = [w for w in s.visible_windows() if w != s.window]
    return others[0] if others else None


def use_file_dialog(s, button, name):
    s.click(button)
    dialog = wait_for(f"the dialog of {button}", lambda: dialog_window(s), timeout=20)
    # The name field has the focus when the dialog opens.
    s.type_text(name)
    s.keys("Return")
    wait_for(f"the dialog of {button} to close", lambda: not dialog_window(s), timeout=20)
    return dialog


def start_long_run(s, data_dir, solver="Ausschluß"):
    """A long run on a clean board: a puzzle of 17 givens that the step engine needs about
    10^9 steps for, in the program whose solvers take every step (the session was started
    with the step program). Returns once Abbrechen is showing."""
    check(s.program.endswith("sudoku_schrittweise"), "a long run needs the step program")
    puzzle = read_line(data_dir, "hard.txt", 2)
    s.type_left_grid(puzzle)
    s.click("-->")
    check_page_puzzle(export_page(s), puzzle, "long-run board after -->")
    s.click(solver)
    wait_for("Abbrechen to show", s.abbrechen_visible, timeout=20, interval=0.1)
    return puzzle


def hold_running(s, seconds, what):
    """Watches a run for the given time: Abbrechen stays on screen and the program keeps
    working (Abbrechen alone stays visible after some early ends of "Probieren"). How much
    of a core it gets depends on what else the machine runs, so the test only asks for a
    share that a program waiting for events never takes."""
    before, t0 = s.cpu_seconds(), time.monotonic()
    while time.monotonic() - t0 < seconds:
        check(s.abbrechen_visible(), f"{what}: Abbrechen disappeared")
        time.sleep(0.2)
    busy = (s.cpu_seconds() - before) / (time.monotonic() - t0)
    figure(f"cpu_share_during_{what.replace(' ', '_')}", f"{busy:.2f}")
    check(busy > 0.05, f"{what}: the program used only {busy:.0%} of a core")


# --- journeys ----------------------------------------------------------------------------

# Keys typed from a clicked left cell, what the page shows afterwards (cell: (digit, bold);
# all others empty) and the lights that are not yellow.
INPUT_CASES = [
    ("1 then 2: the second digit replaces the first", 40, ["1", "2"], {40: (2, False)}, {}),
    ("9.2 is removed although 9. stays", 40, ["9", "period", "2"], {}, {}),
    ("2.5 stays and reads as 2", 40, ["2", "period", "5"], {40: (2, False)}, {}),
    ("a 5 twice in row 1 and block 1", 0, ["5", "Tab", "5"], {0: (5, False), 1: (5, False)},
     {("row", 0): RED, ("block", 0): RED}),
    ("Tab goes from cell 8 to cell 9", 8, ["3", "Tab", "4"], {8: (3, False), 9: (4, False)}, {}),
    ("Tab goes from left cell 80 to right cell 1", 80, ["6", "Tab", "7"], {80: (6, False), 1: (None, True)}, {}),
]


def journey_eingabe(s, data_dir):
    """The start state, then typing checked at each keystroke: removed entries, lights, Tab order."""
    lights = s.lights(s.blank)
    check(all(close_to(c, GREEN) for _, _, c in lights), f"lights at start: {lights}")
    page = export_page(s)
    check(page.grid() == "." * 81 and not page.givens() and page.status == "", "the board at start is not empty")
    for name, start, keys, cells, colours in INPUT_CASES:
        clear_board(s)
        s.click_left_cell(start)
        s.keys(*keys)
        expected = {(kind, j): colours.get((kind, j), YELLOW) for kind, j, _ in lights}
        wait_for(f"the lights after: {name}",
                 lambda: all(close_to(c, expected[(kind, j)]) for kind, j, c in s.lights()), timeout=15)
        page = export_page(s)
        for i in range(81):
            want = cells.get(i, (None, False))
            check((page.digits[i], page.bold[i]) == want,
                  f"{name}: cell {i} shows {(page.digits[i], page.bold[i])}, expected {want}")


def solve_typed(s, data_dir, cases, own_digits=0, at_once=False):
    """Typed puzzles, "-->", a solver, "Ausgabe": the known first solution, givens bold.
    With own_digits, that many of the solution's digits are typed into the last free cells
    after "-->", as a user trying the puzzle leaves them. With at_once, the run must be
    over within a second of the click (the screenshots that watch it included)."""
    for name, line, solver, *rest in cases:
        puzzle = read_line(data_dir, name, line)
        expected = read_line(data_dir, name.replace(".txt", ".solutions.txt"), line)
        context = f"{solver} on {name} line {line}"
        clear_board(s)
        s.type_left_grid(puzzle)
        s.click("-->")
        check_page_puzzle(export_page(s), puzzle, f"{context} after -->")
        check(len(s.given_cells()) == sum(ch != "." for ch in puzzle), f"{context}: givens not light green")
        for cell in [i for i, ch in enumerate(puzzle) if ch == "."][-own_digits:] if own_digits else []:
            s.click_left_cell(cell)
            s.type_text(expected[cell])
        clicked = time.monotonic()
        s.click(solver)
        shot = wait_solved(s, f"{context} to be solved")
        seconds = time.monotonic() - clicked
        if at_once:
            figure(f"seconds_to_solved_{solver}_{name}_{line}_{own_digits}_typed", f"{seconds:.2f}")
            check(seconds < 1.0, f"{context}: took {seconds:.2f} s")
        bad = [(kind, j, c) for kind, j, c in s.lights(shot) if not close_to(c, GREEN)]
        check(not bad, f"{context}: lights not green: {bad}")
        grid = check_solution_page(export_page(s), puzzle, context)
        check(grid == expected, f"{context}: solution {grid}, expected {expected}")


def journey_ausschluss(s, data_dir):
    solve_typed(s, data_dir, AUSSCHLUSS_CASES)


def journey_schnell(s, data_dir):
    """Puzzles hard for backtracking, as typed and with the user's own digits in late free
    cells: both solvers end at once with the solution."""
    solve_typed(s, data_dir, SCHNELL_CASES, at_once=True)
    for name, line, solver, own in SCHNELL_GETIPPT:
        solve_typed(s, data_dir, [(name, line, solver)], own_digits=own, at_once=True)
    # "Probieren" tries a typed cell's digits above the one typed, so the right digit in the
    # last free cell cannot stay: the run ends at once in the first check.
    puzzle = read_line(data_dir, "hard.txt", 25)
    last = max(i for i, ch in enumerate(puzzle) if ch == ".")
    clear_board(s)
    s.type_left_grid(puzzle)
    s.click("-->")
    s.click_left_cell(last)
    s.type_text(read_line(data_dir, "hard.solutions.txt", 25)[last])
    clicked = time.monotonic()
    s.click("Probieren")
    page = wait_for("the first check", lambda: (lambda p: p if p.status_bytes.startswith(b"Abbruch") else None)(
        export_page(s)), timeout=20)
    figure("seconds_to_first_check_Probieren_hard.txt_25_1_typed", f"{time.monotonic() - clicked:.2f}")
    check(page.status_bytes == b"Abbruch bei erster Pr\xfcfung -2", f"status {page.status_bytes!r}")
    check(page.digits[last] is None, "the typed cell was not emptied")


def journey_probieren(s, data_dir):
    """"Test" then "Probieren" gives the same solution as "Test" then "Ausschluß"."""
    results = {}
    for solver in ("Ausschluß", "Probieren"):
        s.click("Test")
        wait_for("the Test puzzle", lambda: len(s.given_cells()) == 21, timeout=20)
        s.click(solver)
        wait_solved(s, f"{solver} on the Test puzzle")
        results[solver] = check_solution_page(export_page(s), TEST_PUZZLE, f"{solver} on Test")
    check(results["Ausschluß"] == results["Probieren"],
          f"solutions differ: Ausschluß {results['Ausschluß']}, Probieren {results['Probieren']}")


def journey_erstellen(s, data_dir):
    """"Erstellen" at each level; "Speichern" and "Laden" through the real dialogs."""
    for index, name, count in LEVELS:
        context = f"Erstellen {name}"
        choose_level(s, index)
        clear_board(s)
        s.click("Erstellen")
        shown = wait_stable_givens(s, f"{context} to finish")
        page = export_page(s)
        givens = page.givens()
        check(len(givens) == count, f"{context}: {len(givens)} bold cells, expected {count}")
        check(shown == givens, f"{context}: light green cells {sorted(shown)} differ from bold {sorted(givens)}")
        check(80 in givens, f"{context}: the bottom right cell is not a given")
        check(all(page.digits[i] for i in givens), f"{context}: a bold cell without digit")
        check(all(page.digits[i] is None for i in range(81) if i not in givens),
              f"{context}: a digit outside the givens: {page.grid()}")
        check(not repeats(page.grid()), f"{context}: repeated digits in {repeats(page.grid())}")
        puzzle = page.grid()

        file_name = f"raetsel-{name}"
        use_file_dialog(s, "Speichern", file_name)
        saved = os.path.join(s.app_dir, file_name + ".sud")
        wait_for(f"{saved} to be written", lambda: os.path.exists(saved), timeout=20)
        with open(saved, "rb") as f:
            data = f.read()
        expected = b"".join(b" %s \r\n" % (ch if ch != "." else "0").encode() for ch in puzzle)
        check(len(data) == 405, f"{context}: saved file has {len(data)} bytes, expected 405")
        check(data == expected, f"{context}: saved file {data!r} does not hold the puzzle {puzzle}")

        clear_board(s)
        use_file_dialog(s, "Laden", file_name + ".sud")
        wait_for(f"{context}: the loaded givens", lambda: s.given_cells() == givens, timeout=20)
        loaded = export_page(s)
        check(loaded.grid() == puzzle and loaded.givens() == givens,
              f"{context}: loaded {loaded.grid()} (bold {sorted(loaded.givens())}), saved {puzzle}")

    # Saving over an existing file asks first; declining it and cancelling touches nothing.
    first = os.path.join(s.app_dir, f"raetsel-{LEVELS[0][1]}.sud")
    with open(first, "rb") as f:
        before = f.read()
    s.click("Speichern")
    wait_for("the save dialog", lambda: dialog_window(s), timeout=20)
    s.type_text(f"raetsel-{LEVELS[0][1]}")
    s.keys("Return")
    wait_for("the question before overwriting", lambda: len(s.visible_windows()) == 3, timeout=20)
    s.keys("Return")  # the question's default answer is No
    wait_for("the question to close", lambda: len(s.visible_windows()) == 2, timeout=20)
    s.keys("Escape")
    wait_for("the save dialog to close", lambda: not dialog_window(s), timeout=20)
    with open(first, "rb") as f:
        check(f.read() == before, "declining the overwrite still changed the file")
    check(sorted(os.listdir(s.app_dir)) == sorted(["sudoku", "sudoku.htm"] + [f"raetsel-{n}.sud" for _, n, _ in LEVELS]),
          f"unexpected files in the program folder: {sorted(os.listdir(s.app_dir))}")


def journey_abbrechen(s, data_dir):
    """A long run of each solver stops at "Abbrechen"; the page reports it."""
    for solver in ("Ausschluß", "Probieren"):
        clear_board(s)
        puzzle = start_long_run(s, data_dir, solver)
        hold_running(s, 1.5, f"the {solver} run")
        s.click("Abbrechen")
        wait_for("Abbrechen to hide", lambda: not s.abbrechen_visible(), timeout=10, interval=0.1)
        # A stopped run leaves the program idle.
        before, t0 = s.cpu_seconds(), time.monotonic()
        wait_for("one second to pass", lambda: time.monotonic() - t0 >= 1.0, timeout=5)
        busy = (s.cpu_seconds() - before) / (time.monotonic() - t0)
        figure(f"cpu_share_after_cancel_{solver}", f"{busy:.2f}")
        check(busy < 0.3, f"the program still uses {busy:.0%} of a core after Abbrechen of {solver}")
        page = export_page(s)
        check(page.status_bytes == b"L\xf6sung abgebrochen", f"{solver}: status {page.status_bytes!r}")
        for i, ch in enumerate(puzzle):
            if ch != ".":
                check(page.bold[i] and page.digits[i] == int(ch),
                      f"{solver}: given {ch} of cell {i} shows {page.digits[i]}")
        free = [i for i, ch in enumerate(puzzle) if ch == "."]
        filled = sum(1 for i in free if page.digits[i])
        check(0 < filled < len(free), f"{solver}: {filled} of {len(free)} free cells filled: not a partial run")


def journey_tastatur(s, data_dir):
    """Keys and focus: typing over a digit replaces it (after a click and after Tab),
    Enter presses the focused "Test", Esc cancels a run that is still going."""
    def cells_on_page(*cells):
        page = export_page(s)
        return {i: page.digits[i] for i in cells}

    s.click_left_cell(40)
    s.type_text("4")
    s.click_left_cell(41)
    s.type_text("5")
    s.click_left_cell(40)  # the cell holding 4: its text is selected
    s.type_text("7")
    shown = cells_on_page(40, 41)
    check(shown == {40: 7, 41: 5}, f"a click into 4 and a 7 gave {shown}, expected 7 and the 5 beside it")
    s.click_left_cell(40)  # "Ausgabe" took the focus
    s.keys("Tab")  # into the 5
    s.type_text("8")
    shown = cells_on_page(40, 41)
    check(shown == {40: 7, 41: 8}, f"Tab into 5 and an 8 gave {shown}, expected 8")

    clear_board(s)
    s.click_right_cell(80)
    s.keys("Tab", "Tab", "Tab", "Tab")  # "Drehen", "-->", "<--", "Test"
    s.keys("Return")
    wait_for("the Test puzzle after Enter", lambda: len(s.given_cells()) == 21, timeout=20)
    check_page_puzzle(export_page(s), TEST_PUZZLE, "Enter on Test")

    # Esc cancels; the focus stays on "Ausschluß", which started the run, so Enter
    # starts it again. A click on "Abbrechen" takes the focus, and it comes back
    # to "Ausschluß" when the button hides. Then Esc again, and the page says so.
    # Esc cancels a run that is still going.
    clear_board(s)
    start_long_run(s, data_dir)
    hold_running(s, 0.5, "the run before Esc")
    s.keys("Escape")
    wait_for("Esc to cancel the run", lambda: not s.abbrechen_visible(), timeout=10, interval=0.1)
    page = export_page(s)
    check(page.status_bytes == b"L\xf6sung abgebrochen", f"status {page.status_bytes!r} after Esc")

    # A click on "Abbrechen" takes the focus; when the button hides, the focus goes
    # back to "Ausschluß", which started the run, so Enter starts a new run: its
    # start clears the label that said "Lösung abgebrochen".
    clear_board(s)
    start_long_run(s, data_dir)
    hold_running(s, 0.5, "the run before the click on Abbrechen")
    s.click("Abbrechen")
    wait_for("the click to cancel the run", lambda: not s.abbrechen_visible(), timeout=10, interval=0.1)
    label = pixel_box(*LBLZEIT)
    cancelled = s.screenshot().region(label)
    s.keys("Return")
    wait_for("Enter on Ausschluß to start a run", lambda: s.screenshot().region(label) != cancelled, timeout=20)
    if s.abbrechen_visible():
        s.keys("Escape")


def journey_schliessen(s, data_dir, solver="Ausschluß"):
    """Closing the window during a long run ends the program within a second."""
    from Xlib import X, display, protocol
    start_long_run(s, data_dir, solver)
    hold_running(s, 0.5, f"the {solver} run")
    # What a window manager sends when the user clicks the close button (ICCCM).
    d = display.Display(s.display)
    try:
        window = d.create_resource_object("window", int(s.window))
        delete = d.intern_atom("WM_DELETE_WINDOW")
        check(delete in (window.get_wm_protocols() or []), "the window does not take WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=d.intern_atom("WM_PROTOCOLS"),
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        d.sync()  # wait until the server has the message: a flush and a quick disconnect can lose it
        t0 = time.monotonic()
    finally:
        d.close()
    came_back = []

    def ended():
        if s.app.poll() is not None:
            return True
        if s.window in s.visible_windows():
            came_back.append(time.monotonic() - t0)
        return False
    wait_for("the program to end after the close", ended, timeout=5, interval=0.02)
    elapsed = time.monotonic() - t0
    figure(f"seconds_to_exit_after_close_{solver}", f"{elapsed:.3f}")
    check(elapsed <= 1.0, f"the program took {elapsed:.2f} s to end after the close")
    check(s.app.returncode == 0, f"the program ended with {s.app.returncode}")
    check(not [t for t in came_back if t > 0.2], f"the window was still or again visible at {came_back}")
    check(not s.visible_windows(), "a window titled Sudoku is still visible")


def journey_speicher(s, data_dir):
    """Resident memory stays flat while a long run goes on."""
    kb = lambda v: f"{v / 1024:.1f} MB"
    at_start = s.proc_status()
    start_long_run(s, data_dir)
    samples = [s.proc_status()]
    for _ in range(2):
        hold_running(s, 1.5, "the run")
        samples.append(s.proc_status())
    s.click("Abbrechen")
    wait_for("Abbrechen to hide", lambda: not s.abbrechen_visible(), timeout=10)
    at_end = s.proc_status()
    figure("rss_at_program_start", kb(at_start["VmRSS"]))
    figure("hwm_at_program_start", kb(at_start["VmHWM"]))
    for k, sample in enumerate(samples):
        figure(f"rss_during_run_{3 * k}s", kb(sample["VmRSS"]))
    figure("hwm_at_run_start", kb(samples[0]["VmHWM"]))
    figure("hwm_at_run_end", kb(at_end["VmHWM"]))
    growth = samples[2]["VmRSS"] - samples[1]["VmRSS"]
    check(growth <= 5 * 1024, f"resident memory grew by {kb(growth)} in three seconds of the run")
    check(at_end["VmHWM"] - samples[1]["VmHWM"] <= 5 * 1024,
          f"peak memory grew from {kb(samples[1]['VmHWM'])} to {kb(at_end['VmHWM'])}")


NOTE_END = " – Sudoku"  # a note stands in the title in front of the program's name
LOOK_AWAY = 3.5  # seconds a user looks elsewhere before reading the window again


def read_note(s, wanted, what):
    """Waits for the note `wanted` in the title, looks away, and finds it still there."""
    wait_for(what, lambda: s.title() == wanted + NOTE_END or None, timeout=10)
    time.sleep(LOOK_AWAY)
    check(s.title() == wanted + NOTE_END, f"{what}: after {LOOK_AWAY} s the title is {s.title()!r}")


def cells_typed(page, cells, context):
    """The page shows exactly these left digits {cell: digit}, none of them bold."""
    for i in range(81):
        want = (cells.get(i), False)
        check((page.digits[i], page.bold[i]) == want, f"{context}: cell {i} shows {(page.digits[i], page.bold[i])}, "
                                                       f"expected {want}")


def journey_spieler(s, data_dir):
    """A player's corrections lose no digit, and every confirmation is still there when the
    player looks back: typing with the arrows, a click into the focused cell, "Ausgabe",
    "Speichern", "Leeren", "Laden", in one flow (in the C locale: the program is German anyway)."""
    # 5, then Left: the 4 goes into the cell on the left, the 5 stays.
    s.click_left_cell(40)
    s.type_text("5")
    s.keys("Left")
    s.type_text("4")
    # Right goes back into the 5; a 6 replaces it. A click into that cell, which has the
    # focus, and a 7 replaces the 6. A second digit typed into the cell on the right replaces
    # its first one instead of making a number above 9 that the input check would remove.
    s.keys("Right")
    s.type_text("6")
    s.click_left_cell(40)
    s.type_text("7")
    s.click_left_cell(41)
    s.type_text("1")
    s.type_text("2")

    # "Ausgabe": at once the pointer is busy while the viewer starts, and the title names the page.
    x0, y0, x1, y1 = pixel_box(*BUTTONS["Ausgabe"])
    s.xdotool("mousemove", "--window", s.window, str((x0 + x1) // 2), str((y0 + y1) // 2))
    time.sleep(0.3)
    pointer_before = s.pointer_image()
    page = export_page(s)
    wait_for("the busy pointer after Ausgabe", lambda: s.pointer_image() != pointer_before, timeout=5)
    cells_typed(page, {39: 4, 40: 7, 41: 2}, "after the corrections")
    page_path = os.path.join(s.app_dir, "sudoku.htm")
    read_note(s, f"Ausgegeben: {page_path}", "the note of Ausgabe")
    # A digit typed ends the note: the board has changed since.
    s.click_left_cell(80)
    s.type_text("9")
    wait_for("the title without the note", lambda: s.title() == "Sudoku" or None, timeout=10)

    # "-->", "Speichern": the note names the file; "Leeren" ends it; "Laden" says what it loaded.
    s.click("-->")
    wait_for("the givens after -->", lambda: s.given_cells() == {39, 40, 41, 80}, timeout=20)
    use_file_dialog(s, "Speichern", "spiel")
    # The dialog closes before the file is written and flushed to the disk.
    saved = os.path.join(s.app_dir, "spiel.sud")
    wait_for(f"{saved} to be written", lambda: os.path.exists(saved), timeout=20)
    read_note(s, "Gespeichert: spiel.sud", "the note of Speichern")
    s.click("Leeren")
    wait_for("the empty board", lambda: not s.given_cells(), timeout=20)
    check(s.title() == "Sudoku", f"after Leeren the title is {s.title()!r}")
    use_file_dialog(s, "Laden", "spiel.sud")
    wait_for("the loaded givens", lambda: s.given_cells() == {39, 40, 41, 80}, timeout=20)
    read_note(s, "Geladen: spiel.sud", "the note of Laden")

    # In the right grid as well: a click into the focused cell and a digit replace its digit.
    s.click_right_cell(0)
    s.type_text("1")
    s.click_right_cell(0)
    s.type_text("3")
    s.click("<--")
    page = export_page(s)
    check(page.digits[0] == 3 and page.bold[0], f"right cell 0 gave {(page.digits[0], page.bold[0])}, expected a bold 3")


def dialog_to_message(s, button, name):
    """Chooses `name` in the dialog of `button`; returns the message box that follows it."""
    s.click(button)
    dialog = wait_for(f"the dialog of {button}", lambda: dialog_window(s), timeout=20)
    s.type_text(name)
    s.keys("Return")
    return wait_for("a message box after the dialog",
                    lambda: [w for w in s.program_windows() if w not in (s.window, dialog)], timeout=20)[0]


def journey_sammlung(s, data_dir):
    """The player's flow, then "Laden" of a puzzle collection (one puzzle a line, as
    bench/data/general.txt) and of a text without numbers. Needs the reading of
    collections, which is built on another branch: until it is merged this journey fails
    and CTest keeps it disabled (tests/e2e/CMakeLists.txt)."""
    journey_spieler(s, data_dir)
    collection = os.path.join(s.app_dir, "general.txt")
    shutil.copyfile(os.path.join(data_dir, "general.txt"), collection)
    with open(collection, encoding="ascii") as f:
        puzzles = [line.strip() for line in f if line.strip()]

    # A collection loads its first puzzle, says which of how many, and asks nothing.
    use_file_dialog(s, "Laden", "general.txt")
    first = puzzles[0]
    wait_for("the collection's first puzzle",
             lambda: s.given_cells() == {i for i, ch in enumerate(first) if ch not in ".0"}, timeout=20)
    wait_for("the note on the collection",
             lambda: re.search(rf"\b1 von {len(puzzles)}\b", s.title()) and s.title().endswith(NOTE_END), timeout=10)
    check(s.program_windows() == [s.window], f"a window besides the main one: {s.program_windows()}")
    before = export_page(s)
    check_page_puzzle(before, first, "the collection's first puzzle")
    givens = s.given_cells()

    # A text without any number is refused with a message, and both grids stay as they were.
    notes = os.path.join(s.app_dir, "notizen.txt")
    with open(notes, "w", encoding="utf-8") as f:
        f.write("Einkaufsliste\nBrot\nMilch\n\nAnrufen: Oma\n")
    box = dialog_to_message(s, "Laden", "notizen.txt")
    check(s.xdotool("getwindowname", box, check_rc=False).strip(), "the message box has no title")
    s.keys("Return")
    wait_for("the message box to close", lambda: s.program_windows() == [s.window], timeout=20)
    check(s.given_cells() == givens, "the givens changed after the refused file")
    after = export_page(s)
    check(after.digits == before.digits and after.bold == before.bold,
          f"the board changed after the refused file: {after.grid()} (bold {sorted(after.givens())})")


JOURNEYS = {
    "eingabe": journey_eingabe,
    "ausschluss": journey_ausschluss,
    "schnell": journey_schnell,
    "probieren": journey_probieren,
    "erstellen": journey_erstellen,
    "abbrechen": journey_abbrechen,
    "schliessen": journey_schliessen,
    "schliessen-probieren": lambda s, data_dir: journey_schliessen(s, data_dir, "Probieren"),
    "speicher": journey_speicher,
    "tastatur": journey_tastatur,
    "spieler": journey_spieler,
    "sammlung": journey_sammlung,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="the built sudoku executable")
    parser.add_argument("--step-program", help="the build whose solvers always take the step engine "
                        "(sudoku_schrittweise), for the journeys that need a long run")
    parser.add_argument("--data", required=True, help="the puzzle sets (bench/data)")
    parser.add_argument("--keep", action="store_true", help="keep each session's folder")
    parser.add_argument("journeys", nargs="*", default=list(JOURNEYS))
    args = parser.parse_args()
    passed = failed = 0
    for name in args.journeys:
        long_run = name in ("abbrechen", "schliessen", "schliessen-probieren", "speicher", "tastatur")
        session = Session(args.step_program if long_run else args.program,
                          locale="C" if name in ("spieler", "sammlung") else None)
        ok = run_journey(session, name, lambda s: JOURNEYS[name](s, args.data), args.keep)
        passed, failed = passed + ok, failed + (not ok)
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
