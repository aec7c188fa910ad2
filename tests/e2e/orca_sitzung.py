# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's Orca on buses of its own: a session bus (dbus-daemon), the accessibility bus
# (at-spi-bus-launcher) and Orca itself, all started here and stopped here. Orca's debug
# log is the transcript: every "SPEECH OUTPUT" line is what Orca said, every "EVENT
# MANAGER: <type> for ... in [application | sudoku]" line an event it received from the
# program. Orca writes the log through a pseudo-terminal, which Python line-buffers, so
# each line can be read as soon as it is written.
import ctypes
import os
import re
import signal
import subprocess
import threading
import time
import tty

from harness import JourneyFailure, check, read_pipe_line, stop_process, wait_for

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\[?\{.*\}\]?$")  # then the voice
EVENT = re.compile(r" - EVENT MANAGER: (\S+) for .* in \[application \| (\S+)\]")
# An event with its source: type, role, name and the first detail (for showing: 1 shown).
EVENT_SOURCE = re.compile(r" - EVENT MANAGER: (\S+) for \[([^|\]]*?) \| ?([^\]]*)\] in \[application \| (\S+)\] \((-?\d+),")
DELUGE = " - EVENT MANAGER: DELUGE!"
# A notification's show event entering Orca's queue and taken from it, and the length of
# the queue Orca reports beyond 50 events ("FLOOD? Queue size is 51").
SHOW_QUEUED = re.compile(r" - EVENT MANAGER: Queueing object:state-changed:showing \[notification \|.*\] \(1,")
SHOW_DEQUEUED = re.compile(r" - EVENT MANAGER: Dequeued object:state-changed:showing \[notification \|.*\] \(1,")
QUEUE_SIZE = re.compile(r" - EVENT MANAGER: (?:FLOOD\?|DELUGE!) Queue size is (\d+)")  # more than 100 events queued: Orca drops some
# A window's activation as Orca receives it: the type and the window's role.
WINDOW_EVENT = re.compile(r" - EVENT MANAGER: (window:(?:de)?activate) for \[([^|\]]*?) \|.*in \[application \| (\S+)\]")
NO_ACTIVE_WINDOW = "Unable to find active window"  # Orca found no window of any program active
PR_SET_CHILD_SUBREAPER = 36
ORCA_STARTS = 3  # attempts to start Orca, 30 s each
ORCA_WAIT = 600  # seconds to wait for another journey's Orca to end


class Orca:
    """The screen reader with its buses, for one X display. Children that the buses start
    on their own (the registry daemon, the accessibility bus's daemon) are adopted by this
    process (a child subreaper), so stop() ends them too, by their process ids."""

    def __init__(self, root, display, home, runtime, locale="C.UTF-8"):
        self.root = root
        self.log_path = os.path.join(root, "orca-debug.log")
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DBUS_", "AT_SPI", "QT_LINUX_ACC")) and k != "LANGUAGE"}
        self.env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime, LANG=locale, LC_ALL=locale,
                        GSETTINGS_BACKEND="memory",  # no dconf service, no settings written anywhere
                        SPEECHD_CMD="/bin/false")  # no speech server: Orca logs what it would say
        self.procs = []
        self.lines = []
        self._lock = threading.Lock()
        self._reader = None
        self._pty = None
        self._orca = None
        self._saved_bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS")

    # Starting and stopping.

    def start(self):
        ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
        address = self._start_session_bus()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address  # the program, started next, joins this bus
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus-launcher.log")
        # Orca ends at its start, before it says anything, while another Orca of the same
        # user runs (it looks for one with pgrep), as in another journey run at the same
        # time: wait until none runs, and start again if one came first all the same.
        for attempt in range(ORCA_STARTS):
            wait_for("no other Orca of this user", lambda: not _other_orcas(), timeout=ORCA_WAIT, interval=0.5)
            self._start_orca()
            try:
                wait_for("Orca's first words", lambda: self.speech(), timeout=30, interval=0.1)
                return self
            except JourneyFailure:
                if attempt + 1 == ORCA_STARTS:
                    raise
                self._stop_orca()
        return self

    def _spawn(self, argv, log, **kw):
        proc = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(self.root, log), "ab"), **kw)
        self.procs.append(proc)
        return proc

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
                    "dbus-daemon.log", pass_fds=(write_end,))
        os.close(write_end)
        address = read_pipe_line(read_end, timeout=15)
        check(address.strip(), "the session bus did not start")
        return address.strip().decode()

    def _start_orca(self):
        master, slave = os.openpty()
        tty.setraw(slave)  # no line-ending translation
        self._pty = (master, slave)
        prefs = os.path.join(self.root, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self._orca = self._spawn(["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)], "orca.log")
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()

    def _stop_orca(self):
        """Ends Orca alone, the buses running on, and its log's reader."""
        stop_process(self._orca, timeout=5)
        self.procs.remove(self._orca)
        self._close_log()

    def _close_log(self):
        if self._pty:  # with Orca gone and the last slave closed, the reader meets the end
            master, slave = self._pty
            os.close(slave)
            self._reader.join(timeout=5)
            os.close(master)
            self._pty = None

    def _read_log(self):
        master = self._pty[0]
        pending = b""
        with open(self.log_path, "ab") as copy:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                copy.flush()
                pending += chunk
                *complete, pending = pending.split(b"\n")
                with self._lock:
                    self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def stop(self, spare=()):
        """Ends Orca, the buses and whatever they started; `spare` names the process ids
        of this script's other children (the X server), which stay."""
        for proc in reversed(self.procs):  # Orca first, the session bus last
            stop_process(proc, timeout=5)

        def adopted():
            return [pid for pid, state in _my_children() if state != "Z" and pid not in spare]
        for pid in adopted():  # what the buses started on their own
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while adopted() and time.monotonic() < deadline:
            _reap(spare)
            time.sleep(0.05)
        for pid in adopted():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        _reap(spare)
        self._close_log()
        if self._saved_bus is None:
            os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        else:
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._saved_bus

    # Reading the transcript.

    def mark(self):
        """A position in the log: what comes after it is new."""
        with self._lock:
            return len(self.lines)

    def _since(self, mark):
        with self._lock:
            return self.lines[mark:]

    def speech(self, mark=0):
        """What Orca said since the mark, one utterance a line."""
        return [m.group(1) for m in map(SPEECH.search, self._since(mark)) if m]

    def events(self, mark=0, app="sudoku"):
        """The types of the events Orca received from the application since the mark."""
        return [m.group(1) for m in map(EVENT.search, self._since(mark)) if m and m.group(2) == app]

    def sourced_events(self, mark=0, app="sudoku"):
        """(type, role, name, detail1) of each event Orca received from the application
        since the mark, in the order it received them."""
        return [(m.group(1), m.group(2).strip(), m.group(3), int(m.group(5)))
                for m in map(EVENT_SOURCE.search, self._since(mark)) if m and m.group(4) == app]

    def window_events(self, mark=0, app="sudoku"):
        """(type, role) of each window:activate and window:deactivate Orca received from
        the application since the mark: ("window:activate", "dialog"), ..."""
        return [(m.group(1), m.group(2).strip()) for m in map(WINDOW_EVENT.search, self._since(mark))
                if m and m.group(3) == app]

    def lost_windows(self, mark=0):
        """How often Orca found no active window since the last window:activate it
        received after the mark (a dialog's deactivation comes first and may leave
        Orca without one for a moment)."""
        lines = self._since(mark)
        last = max((k for k, line in enumerate(lines) if (m := WINDOW_EVENT.search(line)) and
                    m.group(1) == "window:activate"), default=0)
        return sum(NO_ACTIVE_WINDOW in line for line in lines[last:])

    def announcement_wait(self, mark=0):
        """The longest queue (beyond 50 events) Orca reported while the first announcement
        after the mark waited in it, from its queueing to its turn; 0 when it never waited
        in a queue that long. Orca skips or drops a notification waiting in such a queue."""
        longest, waiting = 0, False
        for line in self._since(mark):
            if not waiting:
                waiting = bool(SHOW_QUEUED.search(line))
            elif SHOW_DEQUEUED.search(line):
                break
            elif m := QUEUE_SIZE.search(line):
                longest = max(longest, int(m.group(1)))
        return longest

    def deluges(self, mark=0):
        """How often since the mark Orca found itself in a deluge of events."""
        return sum(DELUGE in line for line in self._since(mark))

    def wait_said(self, what, pattern, mark, timeout=20):
        """Waits until Orca says something that matches the pattern; returns that utterance."""
        rx = re.compile(pattern)

        def heard():
            return next((u for u in self.speech(mark) if rx.search(u)), None)
        try:
            return wait_for(what, heard, timeout=timeout, interval=0.05)
        except JourneyFailure as failure:
            raise JourneyFailure(f"{failure}; Orca said: {self.speech(mark)}") from None

    def wait_quiet(self, seconds=0.6, timeout=60):
        """Waits until Orca has written nothing for the given time: it has dealt with
        everything the program sent."""
        last, since = self.mark(), time.monotonic()
        deadline = since + timeout
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        raise JourneyFailure(f"Orca kept writing for {timeout} s")


def _other_orcas():
    """The other Orca processes of this user, as Orca itself finds them at its start."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def _my_children():
    """(pid, state) of every process whose parent is this one."""
    me = str(os.getpid())
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as f:
                state, parent = f.read().rsplit(")", 1)[1].split()[:2]
        except (OSError, ValueError):
            continue
        if parent == me:
            found.append((int(entry), state))
    return found


def _reap(spare):
    """Collects the ended adopted children, leaving the spared ones to their owner."""
    for pid, state in _my_children():
        if state == "Z" and pid not in spare:
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass
