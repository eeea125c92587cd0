#!/usr/bin/python3
"""What a blind pupil hears: Debian's screen reader (Orca) reading the real
program while a session is played with the keyboard alone (xdotool), its
speech written to a file by speech-dispatcher's generic output module
instead of a sound card. Each step's speech is compared with what the
accessibility tree promises: the window's name, the pupil list, the sum
("3 plus 4"), each choice ("A, 7"), the outcome of a choice, the score, the
certificate's lines and its buttons, the question at the end.

Run under a private session bus, X server and accessibility bus (see
CMakeLists.txt). Without orca or speech-dispatcher it says so and is skipped.

Usage: orca_session.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1]
SKIP = 77
TIMEOUT = 30


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


for tool in ("orca", "speech-dispatcher"):
    if shutil.which(tool) is None:
        print("SKIP: %s is not installed (Debian's orca and speech-dispatcher, "
              "scripts/packages-test.txt)" % tool, flush=True)
        sys.exit(SKIP)


class Speech:
    """The file speech-dispatcher writes, one utterance a line."""

    def __init__(self, path):
        self.path = path
        self.at = 0

    def said(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        self.at = len(self.said())

    def since(self):
        return self.said()[self.at:]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(keys), check=True)


def step(speech, what, keys, wanted):
    """Presses KEYS, then waits until every pattern of WANTED (in order) has
    been spoken since. Returns what was said."""
    speech.mark()
    if keys:
        key(*keys)
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        text = speech.since()
        pos = 0
        matches = []
        for pattern in wanted:
            m = re.compile(pattern, re.M).search(text, pos)
            if not m:
                break
            matches.append(m)
            pos = m.end()
        else:
            if os.environ.get("ZEFRO_ORCA_SHOW"):
                print("== %s:\n%s" % (what, text), flush=True)
            return text, matches
        time.sleep(0.1)
    fail("%s: wanted %r in order, heard:\n%s" % (what, wanted, speech.since()))


def configure_speech(config, spoken):
    os.makedirs(os.path.join(config, "speech-dispatcher", "modules"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write('AddModule "file" "sd_generic" "file.conf"\n'
                'DefaultModule file\nLanguageDefaultModule "en" "file"\n'
                # No sound card: the module writes, and nothing is played.
                'AudioOutputMethod "libao"\n')
    with open(os.path.join(config, "speech-dispatcher", "modules", "file.conf"), "w") as f:
        f.write("GenericExecuteSynth \"printf '%%s\\\\n' \\'$DATA\\' >> %s\"\n" % spoken)
        f.write('GenericCmdDependency "printf"\nAddVoice "en" "MALE1" "default"\n')


def main():
    work = tempfile.mkdtemp(prefix="zefro-orca-")
    data, config, runtime = (os.path.join(work, d) for d in ("data", "config", "run"))
    for d in (data, config, runtime):
        os.makedirs(d)
    os.chmod(runtime, 0o700)
    spoken = os.path.join(work, "spoken.txt")
    configure_speech(config, spoken)
    env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime, ZEFRO_DATA_DIR=data,
               ZEFRO_MEDIA_DIR=data, PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"))
    env.pop("QT_QPA_PLATFORM", None)
    speech = Speech(spoken)
    orca = subprocess.Popen(["orca", "--replace"] + (["--debug-file=/tmp/orca-debug.txt"] if os.environ.get("ZEFRO_ORCA_SHOW") else []), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        step(speech, "the screen reader starts", [], [r"Screen reader on"])
        program = subprocess.Popen([PROGRAM], env=env)
        run(speech, program)
    finally:
        for p in (program, orca):
            if p is not None and p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("PASS", flush=True)


def run(speech, program):
    # The start form: its name, the pupil list with the focus.
    step(speech, "the start form", [], [r"^ZEFRO #1 frame", r"^Pupils", r"List with 1 item"])
    step(speech, "the pupil chosen", ["space"], [r"^Current pupil: No name push button"])
    # Level 1, Run, the count prompt.
    step(speech, "the Levels menu", ["alt+l"], [r"^1 Problems with 1-digit numbers"])
    step(speech, "level 1 chosen", ["1"], [])
    step(speech, "the count prompt", ["alt+r"],
         [r"Please enter the total number of questions that you want to do, from 1 to 50"])
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "100", "2"], check=True)
    # The drill form: the sum, told as the question opens, the window's
    # name, then the choice with the focus as letter and number.
    text, m = step(speech, "the drill form", ["Return"],
                   [r"^notification (\d+) plus (\d+)\.$", r"^ZEFRO #1 frame", r"^A, -?\d+ push button"])
    total = int(m[0].group(1)) + int(m[0].group(2))
    heard = {}
    for letter in "BCD":
        text, m = step(speech, "choice " + letter, ["Down"], [r"^%s, (-?\d+) push button" % letter])
        heard[letter] = int(m[0].group(1))
    # The outcome of a choice, told at once.
    outcome = r"^notification right, \d+ plus \d+ is %d\.$" % total if heard["D"] == total \
        else r"^notification wrong\.$"
    step(speech, "the outcome of D", ["space"], [outcome])
    step(speech, "NEXT QUESTION", ["Tab"], [r"^NEXT QUESTION push button"])
    # The score and the next sum, as the second question opens.
    step(speech, "the second question", ["space"], [r"^notification \d+ plus \d+\.$"])
    # The certificate: its lines, then its buttons.
    step(speech, "the certificate", ["space"],
         [r"^ZEFRO #1 frame", r"^NEXT push button",
          # Its lines, top to bottom, in sentences (which the speech splits).
          r"^notification ZEFRO #1 LEVEL 1\.\s+TODAY'S DATE : .+\.\s+TOTAL TIME ELAPSED : \d\d:\d\d:\d\d\.\s+"
          r"TOTAL NUMBER OF QUESTION : 2\.\s+No name\.\s+YOU MADE (0|50|100)%, YOUR GRADE IS: [A-F]\.$"])
    step(speech, "PRINT", ["Tab"], [r"^PRINT"])
    step(speech, "NEXT", ["Tab"], [r"^NEXT"])
    step(speech, "another session?", ["space"], [r"Do you want to run another session\?"])
    key("Tab", "space")
    try:
        program.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after No")


main()
