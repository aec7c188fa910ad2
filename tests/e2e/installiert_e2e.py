#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as an ordinary user: `cmake --install` into a scratch prefix
# owned by root, then the installed binary runs as nobody (setpriv) in its own Xvfb,
# driven by mouse and keyboard. The program folder is not the user's, so "Ausgabe"
# writes its page into the user's data folder and opens it from there, and the
# dialogs start in the user's home folder, where "Speichern" and "Laden" work.
# As root it also saves onto a FAT image through FUSE, as onto a USB stick, and loads
# the file back. Run by hand as a non-root user, the program runs as that user, with the installed
# program folder made read-only instead.
# Usage: installiert_e2e.py --build BUILD_DIR [--cmake CMAKE] [--keep]
import argparse
import contextlib
import os
import pwd
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.parse

from harness import JourneyFailure, Session, check, run_journey, wait_for
from page import Page
from sudoku_e2e import TEST_PUZZLE, check_page_puzzle, dialog_window, use_file_dialog


def install(cmake, build_dir):
    """Installs the build into a fresh prefix; returns (prefix, installed program)."""
    prefix = tempfile.mkdtemp(prefix="sudoku-prefix-")
    os.chmod(prefix, 0o755)
    result = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix], capture_output=True, text=True)
    check(result.returncode == 0, f"cmake --install failed: {result.stderr}")
    program = os.path.join(prefix, "games", "sudoku")
    check(os.access(program, os.X_OK), f"no installed program at {program}")
    if os.geteuid() != 0:
        os.chmod(os.path.dirname(program), 0o555)  # as a system folder is for an ordinary user
    return prefix, program


def uninstall(prefix):
    """Removes the scratch prefix, folders made read-only by install() included."""
    os.chmod(prefix, 0o755)
    for folder, _, _ in os.walk(prefix):
        os.chmod(folder, os.stat(folder).st_mode | stat.S_IWUSR)
    shutil.rmtree(prefix, ignore_errors=True)


def opened_pages(s):
    """The paths the program handed to xdg-open so far."""
    if not os.path.exists(s.opened_log):
        return []
    with open(s.opened_log, encoding="utf-8") as f:
        text = f.read()
    paths = []
    for line in text.splitlines() if text.endswith("\n") else []:
        if line.startswith("file:"):
            line = urllib.parse.unquote(urllib.parse.urlparse(line).path)
        paths.append(line)
    return paths


def export(s, count_before):
    """Presses "Ausgabe"; returns the path of the page it opened and the page."""
    s.click("Ausgabe")
    paths = wait_for("the page to be opened", lambda: opened_pages(s)[count_before:] or None, timeout=20)
    check(len(paths) == 1, f"xdg-open was called {len(paths)} times: {paths}")
    with open(paths[0], "rb") as f:
        return paths[0], Page(f.read())


def journey_installiert(s):
    home = os.path.realpath(s.home)

    # "Ausgabe": the program folder cannot take the page, the user's data folder does.
    s.click("Test")
    wait_for("the Test puzzle", lambda: len(s.given_cells()) == 21, timeout=20)
    page_path, page = export(s, 0)
    check(os.path.realpath(page_path).startswith(home + os.sep),
          f"the page {page_path} is not in the user's home folder {home}")
    check(not os.path.exists(os.path.join(s.app_dir, "sudoku.htm")), "a page appeared in the program folder")
    check_page_puzzle(page, TEST_PUZZLE, "the page of the installed program")
    # The title names the page's full path, since the user did not choose the folder.
    wait_for("the note on the page", lambda: s.title() == f"Ausgegeben: {page_path} – Sudoku" or None, timeout=10)
    owner = os.stat(page_path).st_uid
    check(owner == (s.user.pw_uid if s.user else os.geteuid()), f"the page belongs to uid {owner}")

    # "Speichern": the dialog starts in the home folder, so a bare name lands there,
    # and the window title says the file was saved, still when the user looks back.
    use_file_dialog(s, "Speichern", "raetsel")
    saved = os.path.join(home, "raetsel.sud")
    wait_for(f"{saved} to be written", lambda: os.path.exists(saved), timeout=20)
    note = "Gespeichert: raetsel.sud – Sudoku"
    wait_for("the note in the window title", lambda: s.title() == note or None, timeout=10)
    with open(saved, "rb") as f:
        data = f.read()
    expected = b"".join(b" %s \r\n" % (ch if ch != "." else "0").encode() for ch in TEST_PUZZLE)
    check(data == expected, f"the saved file {data!r} does not hold the Test puzzle")
    time.sleep(3.5)
    check(s.title() == note, f"after 3.5 s the title is {s.title()!r}")

    # "Leeren" ends the note; "Laden" of the saved file brings the puzzle back with its
    # givens, and the title says what was loaded.
    s.click("Leeren")
    wait_for("the empty board", lambda: not s.given_cells(), timeout=20)
    check(s.title() == "Sudoku", f"after Leeren the title is {s.title()!r}")
    use_file_dialog(s, "Laden", "raetsel.sud")
    wait_for("the loaded givens", lambda: len(s.given_cells()) == 21, timeout=20)
    wait_for("the note on loading", lambda: s.title() == "Geladen: raetsel.sud – Sudoku" or None, timeout=10)
    _, loaded = export(s, 1)
    check_page_puzzle(loaded, TEST_PUZZLE, "the page after Laden")
    check(not dialog_window(s), "a dialog is still open")
    if os.geteuid() == 0:
        save_on_fuse_fat(s)


@contextlib.contextmanager
def fuse_fat():
    """A FAT image mounted through fusefat for every user, as a USB stick is; mounting
    needs root. FAT through FUSE has no O_TMPFILE, no rename flags, no hard links and no
    modes, so a save can neither rename without replacing nor link its finished file."""
    folder = tempfile.mkdtemp(prefix="sudoku-fat-")
    os.chmod(folder, 0o755)
    image, mount = os.path.join(folder, "stick.img"), os.path.join(folder, "stick")
    os.mkdir(mount)
    subprocess.run(["truncate", "-s", "4M", image], check=True)
    subprocess.run(["mkfs.vfat", image], check=True, capture_output=True)
    subprocess.run(["fusefat", "-o", "rw+", "-o", "allow_other", image, mount], check=True, capture_output=True)
    try:
        yield mount
    finally:
        subprocess.run(["umount", "-l", mount])
        shutil.rmtree(folder, ignore_errors=True)


def save_on_fuse_fat(s):
    """Saves a new file onto FAT through FUSE by its full path, saves again over it
    after the dialog's question, and loads it back."""
    with fuse_fat() as stick:
        target = os.path.join(stick, "raetsel.sud")
        expected = b"".join(b" %s \r\n" % (ch if ch != "." else "0").encode() for ch in TEST_PUZZLE)
        use_file_dialog(s, "Speichern", os.path.join(stick, "raetsel"))
        wait_for("the note on the stick", lambda: s.title() == "Gespeichert: raetsel.sud – Sudoku" or None, timeout=20)
        with open(target, "rb") as f:
            check(f.read() == expected, "the new file on the stick does not hold the puzzle")

        # Over an existing, longer file: the dialog asks, "Ja" replaces it whole.
        os.remove(target)  # fusefat cannot truncate: a new, longer file in its place
        with open(target, "wb") as f:
            f.write(b"x" * 5000)
        s.click("Leeren")
        wait_for("the empty board", lambda: not s.given_cells(), timeout=20)
        s.click("Test")
        wait_for("the Test puzzle", lambda: len(s.given_cells()) == 21, timeout=20)
        s.click("Speichern")
        wait_for("the save dialog", lambda: dialog_window(s), timeout=20)
        s.type_text(os.path.join(stick, "raetsel"))
        s.keys("Return")
        wait_for("the question before overwriting", lambda: len(s.visible_windows()) == 3, timeout=20)
        s.keys("alt+j")
        wait_for("the save dialog to close", lambda: not dialog_window(s), timeout=20)
        wait_for("the note on the stick", lambda: s.title() == "Gespeichert: raetsel.sud – Sudoku" or None, timeout=20)
        with open(target, "rb") as f:
            check(f.read() == expected, "the replaced file on the stick does not hold the puzzle")
        leftovers = [n for n in os.listdir(stick) if n != "raetsel.sud"]
        check(not leftovers, f"files left on the stick: {leftovers}")

        s.click("Leeren")
        wait_for("the empty board", lambda: not s.given_cells(), timeout=20)
        use_file_dialog(s, "Laden", target)
        wait_for("the givens from the stick", lambda: len(s.given_cells()) == 21, timeout=20)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build folder to install from")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder")
    args = parser.parse_args()
    prefix = None
    ok = False
    try:
        prefix, program = install(args.cmake, args.build)
        user = pwd.getpwnam("nobody") if os.geteuid() == 0 else None
        ok = run_journey(Session(program, installed=True, user=user), "installiert", journey_installiert, args.keep)
    except Exception:
        traceback.print_exc()
        print("FAIL installiert (the installation failed)", flush=True)
    finally:
        if prefix:
            uninstall(prefix)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
