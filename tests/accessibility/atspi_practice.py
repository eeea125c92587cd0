#!/usr/bin/python3
"""A practice round as a blind pupil has it, keys alone, read from the
accessibility bus: the Levels menu names the item, its access key starts
the round, the first sum is one the pupil still misses, two questions are
answered from the keyboard, and the certificate's top line says it was
practice. Afterwards the answer record holds the two first clicks and no
history file was begun.

Usage: atspi_practice.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import tempfile

import pyatspi

from atspi_session import (PROGRAM, TIMEOUT, content, expect, expect_focus, fail, key, read_out, showing,
                           type_text, wait_for, walk, application, window_of_role, window_with)

WEAK = {"7+8", "6+9", "8+6"}


def seed(data):
    with open(os.path.join(data, "users.dat"), "wb") as f:
        f.write(b"No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n")
    lines = [b"zefro1-sums,1,1"] + [b"%s,1,0,1,0,0,0,0,0,W5000,5000," % s.encode() for s in ("6+9", "7+8", "8+6")]
    with open(os.path.join(data, "M-notreg.sums"), "wb") as f:
        f.write(b"\r\n".join(lines) + b"\r\n")


def tries(data):
    total = 0
    for line in open(os.path.join(data, "M-notreg.sums"), "rb").read().decode("ascii").split("\r\n")[1:]:
        if line:
            total += int(line.split(",")[1])
    return total


def menu_item(name):
    app = application()
    for acc in walk(app) if app else []:
        if acc.getRole() == pyatspi.ROLE_MENU_ITEM and acc.name == name and showing(acc):
            return acc
    return None


def run(program):
    start = window_with("the start form", pyatspi.ROLE_FRAME, "ZEFRO #1", "list Pupils")
    key("alt+l")
    wait_for("the Levels menu reads the new item last", lambda: menu_item("Practise my sums"))
    key("p")
    wait_for("the question count prompt", lambda: window_of_role(pyatspi.ROLE_DIALOG))
    key("ctrl+a")
    type_text("2")
    key("Return")

    drill = window_with("the drill form", pyatspi.ROLE_FRAME, "ZEFRO #1", "push button NEXT QUESTION")
    for question in (1, 2):
        wait_for("question %d" % question, lambda: "label %d OF 2" % question in read_out(drill))
        tree = content(drill)
        match = re.fullmatch(r"label (\d+) plus (\d+)", tree[0])
        if not match:
            fail("the drill form reads the sum first: %r" % tree)
        if question == 1 and "%s+%s" % match.groups() not in WEAK:
            fail("the round opens with a sum the pupil misses: %r" % tree[0])
        total = int(match.group(1)) + int(match.group(2))
        buttons = tree[2:6]
        values = [int(re.fullmatch(r"push button [ABCD], (-?\d+)", b).group(1)) for b in buttons]
        right = values.index(total)
        position = 0 if question == 1 else 4
        step = right - position
        key(*(["Down"] * step if step > 0 else ["Up"] * -step))
        label = buttons[right][len("push button "):]
        expect_focus(drill, label, "on the right choice")
        key("space")
        wait_for("the right outcome told", lambda: any(l == "push button " + label + ", right" for l in read_out(drill)))
        key(*["Tab"] * (4 - right))
        expect_focus(drill, "NEXT QUESTION", "NEXT QUESTION has the focus")
        key("space")

    cert = window_with("the certificate", pyatspi.ROLE_FRAME, "ZEFRO #1", "push button NEXT")
    expect(content(cert)[0], "label ZEFRO #1 LEVEL 1 PRACTICE", "the top line says it was practice")
    expect_focus(cert, "NEXT", "NEXT has the focus")
    key("space")
    question = wait_for("the question", lambda: window_of_role(pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT))
    key("Tab")
    expect_focus(question, "No", "No has the focus")
    key("space")
    try:
        code = program.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after No")
    expect(code, 0, "the program's exit status")


def main():
    data = tempfile.mkdtemp(prefix="zefro-atspi-data-")
    media = tempfile.mkdtemp(prefix="zefro-atspi-media-")
    runtime = tempfile.mkdtemp(prefix="zefro-atspi-run-")
    env = dict(os.environ, ZEFRO_DATA_DIR=data, ZEFRO_MEDIA_DIR=media, XDG_RUNTIME_DIR=runtime,
               PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"))
    env.pop("QT_QPA_PLATFORM", None)
    seed(data)
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        run(program)
        expect(tries(data), 3 + 2, "the record's tries after the round")
        if os.path.exists(os.path.join(data, "M-notreg")):
            fail("a practice round began a history file: %r" % sorted(os.listdir(data)))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        for folder in (data, media, runtime):
            shutil.rmtree(folder, ignore_errors=True)
    print("PASS", flush=True)


main()
