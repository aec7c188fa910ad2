# SPDX-License-Identifier: GPL-3.0-or-later
# The machinery of the end-to-end journeys: a private Xvfb, the real program in a
# fresh folder, xdotool for mouse and keyboard, ImageMagick screenshots for pixels.
# Coordinates are pixels from the top left of the window's client area (15 twips a pixel).
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

TWIPS_PER_PIXEL = 15
WINDOW_SIZE = (565, 320)

# Colours as the user sees them, (red, green, blue).
GREEN = (0, 255, 0)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)
GIVEN = (128, 255, 128)  # light green background of a given's left cell


class JourneyFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise JourneyFailure(message)


def wait_for(what, probe, timeout, interval=0.05):
    """Polls probe() until it returns a truthy value; returns that value.
    Fails after timeout seconds, naming what was awaited and the last probe."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise JourneyFailure(f"timed out after {timeout:.0f} s waiting for {what} (last: {last!r})")
        time.sleep(interval)


def figure(name, value):
    """A measured figure: printed, and appended to $SUDOKU_E2E_FIGURES when set."""
    line = f"FIGURE {name} = {value}"
    print(line, flush=True)
    path = os.environ.get("SUDOKU_E2E_FIGURES")
    if path:
        with open(path, "a", encoding="utf-8") as f:
            f.write(line + "\n")


# --- layout, in twips as the window is laid out -----------------------------------------

def _step(n):
    return 360 * n + 120 * (n // 3)


def _centre(left, top, width, height):
    return ((left + width // 2) // TWIPS_PER_PIXEL, (top + height // 2) // TWIPS_PER_PIXEL)


def pixel_box(left, top, width, height):
    """(x0, y0, x1, y1) in pixels, x1 and y1 exclusive."""
    t = TWIPS_PER_PIXEL
    return (left // t, top // t, (left + width) // t, (top + height) // t)


def left_cell(i):
    return (240 + _step(i % 9), 120 + _step(i // 9), 255, 285)


def right_cell(i):
    return (5040 + _step(i % 9), 120 + _step(i // 9), 255, 285)


BUTTONS = {
    "-->": (4080, 120, 855, 375),
    "<--": (4080, 720, 855, 375),
    "Test": (4080, 1320, 855, 375),
    "Erstellen": (4080, 1800, 855, 375),
    "Abbrechen": (3720, 3840, 1095, 375),
    "Probieren": (120, 4320, 1095, 375),
    "Ausschluß": (1320, 4320, 1095, 375),
    "Speichern": (2520, 4320, 1095, 375),
    "Laden": (3720, 4320, 1095, 375),
    "Ausgabe": (4920, 4320, 1095, 375),
    "Leeren": (6120, 4320, 1095, 375),
    "Drehen": (7320, 4320, 1095, 375),
}
STUFE_COMBO = (4080, 2520, 855, 315)


def light_points():
    """A pixel of each of the 27 lights where no text box covers it: the row squares
    beside the grid, the column squares below it, and for each block the 8-pixel strip
    of its frame left of its first column of cells."""
    t = TWIPS_PER_PIXEL
    points = []
    for j in range(9):
        points.append(("row", j, _centre(3720, 120 + _step(j), 255, 255)))
    for j in range(9):
        points.append(("column", j, _centre(240 + _step(j), 3600, 255, 255)))
    for j in range(9):
        left, top = 120 + 1200 * (j % 3), 1200 * (j // 3)
        points.append(("block", j, (left // t + 4, top // t + 1215 // t // 2)))
    return points


def cell_background_point(i):
    """A pixel of left cell i's background that its text does not reach: the text is
    left-aligned, so the lower right inside corner stays clear."""
    x0, y0, x1, y1 = pixel_box(*left_cell(i))
    return (x1 - 5, y1 - 5)


# --- screenshots ----------------------------------------------------------------------------

class Screenshot:
    def __init__(self, ppm, origin):
        # Binary PPM (P6) as ImageMagick writes it: header, then RGB bytes.
        parts = []
        pos = 0
        while len(parts) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos) + 1
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            parts.append(ppm[pos:end])
            pos = end
        check(parts[0] == b"P6" and parts[3] == b"255", f"unexpected screenshot format {parts!r}")
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = ppm[pos + 1:]
        self.origin = origin

    def pixel(self, x, y):
        """Colour at (x, y) of the window's client area."""
        X, Y = x + self.origin[0], y + self.origin[1]
        k = 3 * (Y * self.width + X)
        return tuple(self.data[k:k + 3])

    def region(self, box):
        x0, y0, x1, y1 = box
        return [self.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def close_to(colour, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


# --- the session: X server, program, input ----------------------------------------------

def read_pipe_line(read_end, timeout):
    """The first line a child writes into a pipe (as Xvfb -displayfd writes its display),
    or what came before the timeout or the pipe's end. Closes the pipe."""
    line = b""
    deadline = time.monotonic() + timeout
    while not line.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 256)
            if not chunk:
                break
            line += chunk
    os.close(read_end)
    return line


def stop_process(proc, timeout=3):
    """Ends a child: SIGTERM, then SIGKILL after the timeout."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=timeout)


def _die_with_parent():
    # Children get SIGKILL should the driver itself be killed (ctest's timeout does that).
    try:
        import ctypes
        ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    except OSError:
        pass


class Session:
    """One X server with one running program in its own temporary folder.

    By default the program is copied into a folder of its own (app_dir). An
    installed program runs where it is (installed=True), and `user` (a pwd entry)
    runs it as that user: the home, runtime and helper folders are then the user's."""

    def __init__(self, program, installed=False, user=None, locale=None):
        self.program = program
        self.user = user
        self.locale = locale  # LANG and LC_ALL for the program, when given
        self.root = tempfile.mkdtemp(prefix="sudoku-e2e-")
        self.app_dir = os.path.dirname(program) if installed else os.path.join(self.root, "app")
        self.home = os.path.join(self.root, "home")
        self.bin_dir = os.path.join(self.root, "bin")
        self.runtime = os.path.join(self.root, "runtime")
        for d in (self.home, self.bin_dir, self.runtime) + (() if installed else (self.app_dir,)):
            os.makedirs(d, mode=0o700)
        if user:
            os.chmod(self.root, 0o755)
            for d in (self.home, self.bin_dir, self.runtime):
                os.chown(d, user.pw_uid, user.pw_gid)
        self.opened_log = os.path.join(self.bin_dir, "xdg-open.log")
        self.xvfb = None
        self.app = None
        self.display = None
        self.window = None
        self.origin = (0, 0)
        self.blank = None
        self._install_fake_xdg_open()

    # Setup and teardown.

    def _install_fake_xdg_open(self):
        script = os.path.join(self.bin_dir, "xdg-open")
        with open(script, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n# Records what the program asked to open, opens nothing.\n"
                    f"printf '%s\\n' \"$1\" >> '{self.opened_log}'\nexit 0\n")
        os.chmod(script, 0o755)

    def start(self):
        self._start_xvfb()
        self._start_program()
        self._find_window()
        # The window as it opens: the reference for "nothing drawn here" (Abbrechen hidden).
        self.blank = self.screenshot()
        return self

    def _start_xvfb(self):
        for attempt in range(3):
            read_end, write_end = os.pipe()
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                stderr=open(os.path.join(self.root, "xvfb.log"), "ab"), preexec_fn=_die_with_parent)
            os.close(write_end)
            number = read_pipe_line(read_end, timeout=15)
            if number.strip().isdigit():
                self.display = ":" + number.strip().decode()
                return
            self._stop(self.xvfb)
        raise JourneyFailure("Xvfb did not start")

    def _start_program(self):
        exe = os.path.join(self.app_dir, "sudoku")
        if exe != self.program:
            shutil.copy2(self.program, exe)
        env = {k: v for k, v in os.environ.items()
               if k not in ("BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                            "GNOME_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY", "SESSION_MANAGER",
                            "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME")}
        env.update(DISPLAY=self.display, HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   QT_QPA_PLATFORM="xcb", PATH=self.bin_dir + ":/usr/local/bin:/usr/bin:/bin")
        if self.locale:
            env.update(LANG=self.locale, LC_ALL=self.locale)
            env.pop("LANGUAGE", None)
        argv = [exe]
        if self.user:
            env.update(USER=self.user.pw_name, LOGNAME=self.user.pw_name)
            argv = ["setpriv", f"--reuid={self.user.pw_uid}", f"--regid={self.user.pw_gid}", "--clear-groups",
                    "--", exe]
        self.app = subprocess.Popen(argv, cwd=self.home, env=env, stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(self.root, "sudoku.log"), "ab"),
                                    preexec_fn=_die_with_parent)

    def _find_window(self):
        def lookup():
            check(self.app.poll() is None, f"the program ended at start with {self.app.returncode}")
            found = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Sudoku$", timeout=5, check_rc=False)
            ids = found.split()
            return ids[0] if ids else None
        self.window = wait_for("the window titled Sudoku", lookup, timeout=30, interval=0.2)
        geometry = dict(line.split("=", 1) for line in
                        self.xdotool("getwindowgeometry", "--shell", self.window).split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]))
        size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        check(size == WINDOW_SIZE, f"client area is {size}, expected {WINDOW_SIZE}")

    @staticmethod
    def _stop(proc):
        stop_process(proc)

    def close(self, keep_files=False):
        self._stop(self.app)
        self._stop(self.xvfb)
        if not keep_files:
            shutil.rmtree(self.root, ignore_errors=True)
        else:
            print(f"files kept in {self.root}", flush=True)

    # Tools.

    def run(self, argv, timeout=30, check_rc=True):
        result = subprocess.run(argv, env=dict(os.environ, DISPLAY=self.display), capture_output=True,
                                timeout=timeout)
        if check_rc and result.returncode != 0:
            raise JourneyFailure(f"{argv[0]} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout.decode(errors="replace")

    def xdotool(self, *args, timeout=30, check_rc=True):
        try:
            return self.run(["xdotool", *args], timeout=timeout, check_rc=check_rc)
        except subprocess.TimeoutExpired:
            if check_rc:
                raise
            return ""

    # What a user does.

    def click_at(self, x, y, window=None):
        self.xdotool("mousemove", "--window", window or self.window, str(x), str(y), "click", "1")

    def click(self, button):
        self.click_at(*_centre(*BUTTONS[button]))

    def click_left_cell(self, i):
        self.click_at(*_centre(*left_cell(i)))

    def click_right_cell(self, i):
        self.click_at(*_centre(*right_cell(i)))

    def keys(self, *names):
        if names:
            self.xdotool("key", "--delay", "15", *names)

    def type_text(self, text):
        self.xdotool("type", "--delay", "20", text)

    def type_left_grid(self, puzzle):
        """Types an 81-character puzzle ('.' or '0' for empty) into the left grid: a
        click into the top left cell, then each cell's digit and Tab."""
        self.click_left_cell(0)
        names = []
        for ch in puzzle:
            if ch.isdigit() and ch != "0":
                names.append(ch)
            names.append("Tab")
        for k in range(0, len(names), 40):
            self.keys(*names[k:k + 40])

    # What a user sees.

    def screenshot(self):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=dict(os.environ, DISPLAY=self.display),
                             capture_output=True, timeout=30, check=True).stdout
        return Screenshot(ppm, self.origin)

    def lights(self, shot=None):
        shot = shot or self.screenshot()
        return [(kind, j, shot.pixel(*p)) for kind, j, p in light_points()]

    def given_cells(self, shot=None):
        shot = shot or self.screenshot()
        return {i for i in range(81) if close_to(shot.pixel(*cell_background_point(i)), GIVEN)}

    def abbrechen_visible(self, shot=None):
        """True when the Abbrechen button is drawn: its area differs from the window at start."""
        shot = shot or self.screenshot()
        box = pixel_box(*BUTTONS["Abbrechen"])
        changed = sum(1 for a, b in zip(shot.region(box), self.blank.region(box)) if a != b)
        return changed > 40

    def pointer_image(self):
        """The pointer's picture as the X server shows it now (XFixes): its serial and pixels."""
        from Xlib import display
        d = display.Display(self.display)
        try:
            d.xfixes_query_version()
            image = d.xfixes_get_cursor_image(d.screen().root)
            return (image.cursor_serial, tuple(image.cursor_image))
        finally:
            d.close()

    def program_windows(self):
        """The program's visible windows a user deals with: the main window, dialogs and message
        boxes, not tooltips or popups (by their _NET_WM_WINDOW_TYPE)."""
        from Xlib import display, error
        ids = self.xdotool("search", "--onlyvisible", "--pid", str(self.app.pid), check_rc=False).split()
        d = display.Display(self.display)
        try:
            kinds = {d.intern_atom(f"_NET_WM_WINDOW_TYPE_{k}") for k in ("NORMAL", "DIALOG")}
            wm_type = d.intern_atom("_NET_WM_WINDOW_TYPE")
            kept = []
            for w in ids:
                try:
                    prop = d.create_resource_object("window", int(w)).get_full_property(wm_type, 0)
                except error.XError:
                    continue  # gone meanwhile
                if prop is None or kinds & set(prop.value):
                    kept.append(w)
            return kept
        finally:
            d.close()

    def visible_windows(self):
        """The program's visible windows: the main window, whose title may carry a note in
        front of its name, and the dialogs, titled Sudoku."""
        return self.xdotool("search", "--onlyvisible", "--name", "Sudoku$", check_rc=False).split()

    def title(self):
        """The main window's title: "Sudoku", or a note in front of it ("Gespeichert: a.sud – Sudoku")."""
        return self.xdotool("getwindowname", self.window, check_rc=False).strip()

    # The program's own records of the process.

    def proc_status(self):
        values = {}
        with open(f"/proc/{self.app.pid}/status", encoding="utf-8") as f:
            for line in f:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(rest.split()[0])  # kB
        return values

    def cpu_seconds(self):
        with open(f"/proc/{self.app.pid}/stat", encoding="utf-8") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run_journey(session, name, body, keep=False):
    """Starts the session, runs body(session), and closes it: a failure prints its trace
    and keeps the session's folder with a screenshot of the failure. True on a pass."""
    started = time.monotonic()
    ok = False
    try:
        session.start()
        body(session)
        ok = True
    except Exception:
        traceback.print_exc()
        if session.display and session.xvfb and session.xvfb.poll() is None:
            shot = os.path.join(session.root, "failure.png")
            session.run(["import", "-window", "root", shot], check_rc=False)
            print(f"screenshot of the failure: {shot}", flush=True)
    finally:
        session.close(keep_files=keep or not ok)
    print(f"{'PASS' if ok else 'FAIL'} {name} ({time.monotonic() - started:.1f} s)", flush=True)
    return ok
