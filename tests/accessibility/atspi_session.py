#!/usr/bin/python3
"""A whole run of the program as a blind pupil has it: every step a key press
(xdotool on a private X server), every check what a screen reader reads from
the accessibility bus (pyatspi, a private bus beside a private session bus).

Start form: every window of the program is a named frame (the backdrop too,
named after the program), Space on the users list chooses the pupil, Enter on the name bar
shows the list again, the graph opens and Esc ends it; a level from the menu,
Run, two questions (a wrong choice, then the right one; the right one at
once; the clock read when asked, never announced at its ticks), the
certificate's NEXT and No. Afterwards the pupil's history file
holds the session.

Usage: atspi_session.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
TIMEOUT = 20


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    """PROBE's first true answer within the time allowed, pumping the bus."""
    end = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < end:
        pump()
        try:
            last = probe()
        except Exception as error:  # an object gone while it was read
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.05)
    fail("%s: not seen within %d s (last: %r)" % (what, TIMEOUT, last))


def key(*keys):
    if not keys:
        return
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def said(acc):
    """What a screen reader says of one object: role, name, and its text for
    a text field."""
    out = "%s %s" % (acc.getRoleName(), acc.name)
    if acc.getRole() == pyatspi.ROLE_TEXT:
        text = acc.queryText()
        out += " = " + text.getText(0, text.characterCount)
    return out


def read_out(acc, out=None):
    """Everything shown under ACC, depth first, as it is read."""
    out = [] if out is None else out
    for child in acc:
        if child is None or not showing(child):
            continue
        out.append(said(child))
        read_out(child, out)
    return out


def content(window):
    """The window's client area read out: what lies under its menu bar."""
    area = next(child for child in window if child is not None and child.getRole() == pyatspi.ROLE_FILLER)
    return read_out(area)


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zefro1":
            return app
    return None


def active_window():
    app = application()
    if not app:
        return None
    for window in app:
        if window is not None and states(window).contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def window_with(what, role, name, holding):
    """The active window of ROLE and NAME once it shows HOLDING."""
    def probe():
        w = active_window()
        if w and w.getRole() == role and w.name == name and any(holding in line for line in read_out(w)):
            return w
        return None
    return wait_for(what, probe)


def focused(window):
    for acc in walk(window):
        if states(acc).contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def focused_name(window):
    f = focused(window)
    return f.name if f is not None else None


def expect_focus(window, name, what):
    wait_for(what, lambda: focused_name(window) == name)


def window_of_role(*roles):
    w = active_window()
    return w if w is not None and w.getRole() in roles else None


def expect(actual, wanted, what):
    if actual != wanted:
        fail("%s:\n  got    %r\n  wanted %r" % (what, actual, wanted))


names_changed = []


def on_name_changed(event):
    names_changed.append(event.source.name)


def main():
    data = tempfile.mkdtemp(prefix="zefro-atspi-data-")
    media = tempfile.mkdtemp(prefix="zefro-atspi-media-")
    runtime = tempfile.mkdtemp(prefix="zefro-atspi-run-")
    # No sound server of the machine's is reached: a private runtime folder,
    # and a server address where none listens.
    env = dict(os.environ, ZEFRO_DATA_DIR=data, ZEFRO_MEDIA_DIR=media, XDG_RUNTIME_DIR=runtime,
               PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"))
    env.pop("QT_QPA_PLATFORM", None)
    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        run(program)
        check_history(data)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        for folder in (data, media, runtime):
            shutil.rmtree(folder, ignore_errors=True)
    print("PASS", flush=True)


def run(program):
    # ---- The start form: the pupil list has the focus.
    start = window_with("the start form", pyatspi.ROLE_FRAME, "ZEFRO #1", "list Pupils")
    tree = read_out(start)
    for line in ("image Welcome to ZEFRO #1", "list Pupils", "list item No name",
                 "push button Current pupil: No name"):
        if line not in tree:
            fail("start form: %r not in %r" % (line, tree))
    windows = [(w.getRoleName(), w.name) for w in application() if w is not None]
    if any(role != "frame" or not name for role, name in windows) or ("frame", "ZEFRO #1") not in windows:
        fail("every window a named frame, none an unnamed filler: %r" % windows)
    expect_focus(start, "Pupils", "the users list has the focus")
    key("space")  # chooses the entry with the focus frame
    wait_for("the list hidden after the choice",
             lambda: not any(l.startswith("list Pupils") for l in read_out(start)))
    expect_focus(start, "Current pupil: No name", "the name bar has the focus")
    key("Return")
    wait_for("the list shown again", lambda: "list Pupils" in read_out(start))

    # ---- The graph, and Esc back.
    key("alt+g")
    graph = window_with("the graph form", pyatspi.ROLE_FRAME, "ZEFRO #1", "push button END")
    chart = [l for l in read_out(graph) if l.startswith("chart ")]
    expect(len(chart), 1, "one chart")
    if not chart[0].startswith("chart No name  The period from "):
        fail("the chart's name: %r" % chart[0])
    chart_acc = next(a for a in walk(graph) if a.getRole() == pyatspi.ROLE_CHART)
    if not chart_acc.description.startswith("Yor highest score is 0 %"):
        fail("the chart's summary: %r" % chart_acc.description)
    key("Escape")
    start = window_with("back on the start form", pyatspi.ROLE_FRAME, "ZEFRO #1", "list Pupils")

    # ---- Level 1 from the menu, Run, two questions.
    key("alt+l")
    key("1")
    key("alt+r")
    wait_for("the question count prompt", lambda: window_of_role(pyatspi.ROLE_DIALOG))
    key("ctrl+a")
    type_text("2")
    key("Return")

    drill = window_with("the drill form", pyatspi.ROLE_FRAME, "ZEFRO #1", "push button NEXT QUESTION")
    for question in (1, 2):
        tree = content(drill)
        match = re.fullmatch(r"label (\d+) plus (\d+)", tree[0])
        if not match:
            fail("the drill form reads the sum first: %r" % tree)
        total = int(match.group(1)) + int(match.group(2))
        buttons = tree[2:6]
        letters = [re.fullmatch(r"push button ([ABCD]), (-?\d+)", b) for b in buttons]
        if not all(letters):
            fail("each choice is one item, 'A, 14': %r" % buttons)
        expect(tree[1], "text answer = ?", "the answer box after the sum")
        expect(tree[6], "label %d OF 2" % question, "the progress line after the choices")
        if not re.fullmatch(r"label Scored \d over %d" % question, tree[7]):
            fail("the score line after the progress: %r" % tree[7:])
        if not re.fullmatch(r"push button (TIME|\d\d:\d\d:\d\d)", tree[8]) or tree[9] != "push button NEXT QUESTION":
            fail("the clock, then NEXT QUESTION: %r" % tree[8:])
        if question == 1:
            check_clock(drill)
        right = [int(m.group(2)) for m in letters].index(total)  # 0 for A
        # The form opens on choice A; after NEXT QUESTION the focus stays there.
        position = 0 if question == 1 else 4
        expect_focus(drill, buttons[0][len("push button "):] if question == 1 else "NEXT QUESTION",
                     "the focus where the last key left it")
        if question == 1:
            wrong = 1 if right == 0 else 0
            key(*["Down"] * wrong)
            position = wrong
            label = buttons[wrong][len("push button "):]
            expect_focus(drill, label, "on the wrong choice")
            del names_changed[:]
            key("space")
            wait_for("the outcome told", lambda: label + ", wrong" in names_changed)
            expect(focused(drill).name, label + ", wrong", "the focus stays on the choice, which tells its outcome")
            tree = content(drill)
            expect(tree[tree.index("push button " + label + ", wrong") + 1], "image wrong",
                   "the feedback picture after its choice")
        step = right - position
        key(*(["Down"] * step if step > 0 else ["Up"] * -step))
        label = buttons[right][len("push button "):]
        expect_focus(drill, label, "on the right choice")
        key("space")
        wait_for("the right outcome told", lambda: focused_name(drill) == label + ", right")
        sum_told = wait_for("the sum told", lambda: focused(drill).description)
        expect(sum_told, "%s plus %s is %d" % (match.group(1), match.group(2), total), "the sum once shown")
        wait_for("the sum in the answer box", lambda: "text answer = %d" % total in read_out(drill))
        key(*["Tab"] * (4 - right))
        expect_focus(drill, "NEXT QUESTION", "NEXT QUESTION has the focus")
        key("space")
        if question == 1:
            wait_for("the second question", lambda: "label 2 OF 2" in read_out(drill))

    # ---- The certificate: its text, PRINT and NEXT, Tab between them.
    cert = window_with("the certificate", pyatspi.ROLE_FRAME, "ZEFRO #1", "push button NEXT")
    tree = content(cert)
    expect(tree[0], "label ZEFRO #1 LEVEL 1", "the top line first")
    if not tree[1].startswith("label TODAY'S DATE : ") or \
            not re.fullmatch(r"label TOTAL TIME ELAPSED : \d\d:\d\d:\d\d", tree[2]):
        fail("the date and time lines: %r" % tree)
    expect(tree[3:], ["label TOTAL NUMBER OF QUESTION : 2", "label No name", "label YOU MADE 50%, YOUR GRADE IS:",
                      tree[6], "push button PRINT", "push button NEXT"], "the certificate, top to bottom")
    if not re.fullmatch(r"label [A-F]", tree[6]):
        fail("the grade letter: %r" % tree[6])
    expect_focus(cert, "NEXT", "NEXT has the focus")
    key("Tab")
    expect_focus(cert, "PRINT", "Tab moves to PRINT")
    key("Tab")
    expect_focus(cert, "NEXT", "and back to NEXT")
    key("space")
    question = wait_for("the question", lambda: window_of_role(pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT))
    if not any("Do you want to run another session?" in line for line in read_out(question)):
        fail("the question: %r" % read_out(question))
    key("Tab")
    expect_focus(question, "No", "No has the focus")
    key("space")
    try:
        code = program.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after No")
    expect(code, 0, "the program's exit status")


def check_clock(drill):
    """The clock ticks on the screen; the reader hears nothing of it unless
    it asks, and then hears the time of that moment. The keys pass it by."""
    clock = next(a for a in walk(drill) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and re.fullmatch(r"TIME|\d\d:\d\d:\d\d", a.name or ""))
    if states(clock).contains(pyatspi.STATE_FOCUSABLE):
        fail("the clock is in the focus chain")
    del names_changed[:]
    first = wait_for("the clock's time", lambda: re.fullmatch(r"\d\d:\d\d:\d\d", clock.name) and clock.name)
    wait_for("the clock read a second later", lambda: clock.name != first)
    end = time.monotonic() + 2.5
    while time.monotonic() < end:
        pump()
        time.sleep(0.05)
    ticks = [n for n in names_changed if n and re.fullmatch(r"\d\d:\d\d:\d\d", n)]
    expect(ticks, [], "names announced by the clock's ticks")


def check_history(data):
    path = os.path.join(data, "M-notreg")
    if not os.path.exists(path):
        fail("no history file: %r" % os.listdir(data))
    records = [r for r in open(path, "rb").read().decode().replace("\n", "").split("\r") if r]
    # The best record, the placeholder session and this session.
    expect(len(records), 3, "records in %r" % records)
    percent, seconds, date = records[-1].split(",")
    expect(percent, "50", "the session's percent")
    if float(seconds) < 0 or date != records[1].split(",")[2]:
        fail("the session's time and date: %r" % records)


if __name__ == "__main__":
    main()
