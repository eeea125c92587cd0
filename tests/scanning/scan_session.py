#!/usr/bin/python3
"""A whole run of the program as a pupil with switches has it: the real
program on a private X server, every input a press of the switch's key
(xdotool), nothing else. Where the highlight is, the test learns from the
program's scan trace (ZEFRO_SCAN_TRACE), as the pupil sees it on the screen.

The pupil is chosen from the list, level 1 from the Levels menu, Run, the
count 10 from the prompt's values, ten questions (a choice, then NEXT
QUESTION), the certificate's NEXT, Yes to another session, and back on the
start form Quit and Yes. Afterwards the history holds the session with the
score the picks earned.

Usage: scan_session.py PROGRAM one|two
  one: Scan=one, the highlight steps by itself, Space picks;
  two: Scan=two, Space and Return; once the pupil is chosen, the pupil's own
       settings file moves them to F5 to pick and F6 to step.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM, MODE = sys.argv[1], sys.argv[2]
TIMEOUT = 30
PICK, STEP = ("space", None) if MODE == "one" else ("space", "Return")


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


class Trace:
    """The program's scan trace, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.read_up_to = 0

    def new_lines(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.read_up_to)
                data = f.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n") + 1
        self.read_up_to += end
        fresh = data[:end].decode().splitlines()
        self.lines += fresh
        return fresh

    def last_highlight(self):
        for line in reversed(self.lines):
            if line.startswith("highlight "):
                return line[len("highlight "):]
        return None


program = None


def key(name):
    if program.poll() is not None:
        fail("the program ended (status %d)" % program.returncode)
    subprocess.run(["xdotool", "key", name], check=True)


def step(trace):
    """One press of the step key, seen in the trace before the next (a press
    made before the window has the keyboard is lost: pressed again)."""
    mark = len(trace.lines)
    key(STEP)
    end = time.monotonic() + 1
    while len(trace.lines) == mark and time.monotonic() < end:
        trace.new_lines()
        time.sleep(0.01)


def pick(trace, where, wanted):
    """Brings the highlight onto the control WHERE ("WINDOW CONTROL"), then
    presses the pick key. With one switch the pupil waits for it; with two
    the step key moves it. Returns where the trace stood after the pick."""
    end = time.monotonic() + TIMEOUT
    steps = 0
    while time.monotonic() < end:
        trace.new_lines()
        at = trace.last_highlight()
        if at is not None and at.startswith(where + ":"):
            seen = len(trace.lines)
            key(PICK)
            while time.monotonic() < end:
                fresh = trace.new_lines()
                for i, line in enumerate(fresh):
                    if line.startswith("pick "):
                        if not line.startswith("pick " + where + ":"):
                            fail("%s: the pick landed on %r" % (wanted, line))
                        return len(trace.lines) - len(fresh) + i + 1
                time.sleep(0.01)
            fail("%s: the pick was not seen (trace %r)" % (wanted, trace.lines[seen:]))
        if STEP:
            if steps > 40:
                fail("%s: never highlighted (last: %r)" % (wanted, at))
            step(trace)
            steps += 1
        else:
            if program.poll() is not None:
                fail("the program ended (status %d)" % program.returncode)
            time.sleep(0.01)
    fail("%s: not highlighted within %d s (last: %r)" % (wanted, TIMEOUT, trace.last_highlight()))


def wait_line(trace, since, start, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        trace.new_lines()
        for line in trace.lines[since:]:
            if line.startswith(start):
                return line
        time.sleep(0.02)
    fail("%s: %r not in the trace %r" % (what, start, trace.lines[-8:]))


def main():
    work = tempfile.mkdtemp(prefix="zefro-scan-")
    data, media, config, runtime = (os.path.join(work, d) for d in ("data", "media", "config", "run"))
    for d in (data, media, config, runtime):
        os.makedirs(d)
    os.chmod(runtime, 0o700)
    os.makedirs(os.path.join(config, "zefro1"))
    with open(os.path.join(config, "zefro1", "zefro1.conf"), "w") as f:
        if MODE == "one":
            f.write("[General]\nScan=one\nScanSeconds=0.5\n")
        else:
            # The class's settings: two switches on Space and Return; the
            # pupil's own file, read once the pupil is chosen, moves them to
            # the keys of the pupil's switch interface.
            f.write("[General]\nScan=two\n")
            with open(os.path.join(data, "M-notreg.settings"), "w") as own:
                own.write("[General]\nScanPickKey=F5\nScanStepKey=F6\n")
    trace = Trace(os.path.join(work, "trace"))
    env = dict(os.environ, ZEFRO_DATA_DIR=data, ZEFRO_MEDIA_DIR=media, XDG_CONFIG_HOME=config,
               XDG_RUNTIME_DIR=runtime, ZEFRO_SCAN_TRACE=trace.path,
               PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"))
    env.pop("QT_QPA_PLATFORM", None)
    # The server takes connections before the program is started.
    for _ in range(100):
        if subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0:
            break
        time.sleep(0.05)
    global program
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        rights = run(program, trace)
        check_history(data, rights)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("PASS", flush=True)


def run(program, trace):
    # The start form: the pupil from the list, level 1, Run.
    global PICK, STEP
    pick(trace, "Startfrm List1[0]", "the pupil No name")
    if MODE == "two":
        PICK, STEP = "F5", "F6"
    pick(trace, "Startfrm Option", "the Levels menu")
    pick(trace, "Option LEVEL_1", "level 1")
    pick(trace, "Startfrm Run", "Run")
    pick(trace, "inputWithValues value_10", "the count 10")

    rights = 0
    for question in range(1, 11):
        # The choices in turn: the first question takes A, the second B, ...
        choice = "Command3D%d" % (1 + (question - 1) % 4)
        since = pick(trace, "Form1 " + choice, "question %d's choice" % question)
        picked = wait_line(trace, since, "picked Form1 " + choice, "the choice's outcome")
        if picked.endswith(", right"):
            rights += 1
        elif not picked.endswith(", wrong"):
            fail("the choice tells no outcome: %r" % picked)
        pick(trace, "Form1 Command3D5", "NEXT QUESTION after question %d" % question)

    # The certificate, and another session.
    pick(trace, "Form3 Panel3D1", "the certificate's NEXT")
    pick_button(trace, "Yes")
    # Back on the start form: Quit, and Yes to its question.
    pick(trace, "Startfrm exit", "Quit")
    pick_button(trace, "Yes")
    try:
        code = program.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Quit")
    if code != 0:
        fail("the program's exit status: %d" % code)
    return rights


def pick_button(trace, text):
    """A prompt's button, found by its text."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        trace.new_lines()
        at = trace.last_highlight()
        if at is not None and at.startswith("QMessageBox ") and at.endswith(": " + text):
            return pick(trace, at.split(":")[0], text)
        if STEP:
            step(trace)
        time.sleep(0.01)
    fail("the button %s: never highlighted (last: %r)" % (text, trace.last_highlight()))


def check_history(data, rights):
    path = os.path.join(data, "M-notreg")
    if not os.path.exists(path):
        fail("no history file: %r" % os.listdir(data))
    records = [r for r in open(path, "rb").read().decode().replace("\n", "").split("\r") if r]
    percent = records[-1].split(",")[0]
    if percent != str(rights * 10):
        fail("the session's percent %s, from %d right of 10: %r" % (percent, rights, records))


main()
