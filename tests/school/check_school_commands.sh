#!/usr/bin/env bash
# The teacher's commands as a script runs them, without a display: what
# each prints, its exit status, and that a failure leaves the folder as it
# was. Usage: check_school_commands.sh ZEFRO1
set -u
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CONFIG_DIRS="$work/etc"
unset LANGUAGE LC_ALL LC_MESSAGES DISPLAY WAYLAND_DISPLAY
status=0
class="$work/3a"
mkdir -p "$class" "$work/3b" "$work/home"
export ZEFRO_DATA_DIR="$class"

# name, expected exit status, a pattern of stdout (or -), of stderr (or -), then the arguments.
# "-" means the stream must be empty.
row() {
  local name="$1" code="$2" out="$3" err="$4"; shift 4
  "$exe" "$@" >"$work/out" 2>"$work/err"
  local rc=$? bad=
  [ "$rc" = "$code" ] || bad="exit $rc"
  if [ "$out" = - ]; then [ -s "$work/out" ] && bad="$bad, stdout not empty"
  else grep -qE -- "$out" "$work/out" || bad="$bad, stdout"; fi
  if [ "$err" = - ]; then [ -s "$work/err" ] && bad="$bad, stderr not empty"
  else grep -qE -- "$err" "$work/err" || bad="$bad, stderr"; fi
  if [ -n "$bad" ]; then
    echo "FAIL $name (zefro1$(printf " '%s'" "$@")): $bad"
    echo "  stdout: $(cat "$work/out")"; echo "  stderr: $(cat "$work/err")"
    status=1
  fi
}
snap() { (cd "$1" && find . -type f ! -name .zef1.lock -exec sha256sum {} + | sort); }

# Wrong command lines: exit 2, nothing done.
row forget-no-name 2 - '^zefro1: --forget needs a NAME \(try --help\)$' --forget
row export-no-file 2 - '^zefro1: --export-pupil needs a NAME and a FILE' --export-pupil Ann
row as-alone 2 - '^zefro1: --as goes with --import-pupil' --forget Ann --as Bo
row two-commands 2 - 'cannot go together' --forget Ann --add-pupils x
row report-and-command 2 - 'cannot go together' --report --forget Ann
# Several classes in the window pass the command line; the display is what is missing here.
row window-two-classes 2 - "^zefro1: no display found" --report "$class" "$work/3b"
[ -z "$(ls -A "$class")" ] || { echo "FAIL a wrong command line wrote: $(ls -A "$class")"; status=1; }

# A class list.
printf 'Ann\nBob\nAnn\n' > "$work/list.txt"
row add-missing-file 1 - '^zefro1: .*nolist.txt could not be read \(there is no such file\)$' --add-pupils "$work/nolist.txt"
[ -z "$(ls -A "$class")" ] || { echo "FAIL a missing list wrote: $(ls -A "$class")"; status=1; }
row add-some 1 '^added "Bob"$' '^zefro1: line 3: "Ann" is not added' --add-pupils "$work/list.txt"
[ "$(wc -l < "$work/err")" = 1 ] || { echo "FAIL add-some told $(cat "$work/err")"; status=1; }
printf 'Cy\n' > "$work/list2.txt"
row add-all 0 '^added "Cy"$' - --add-pupils "$work/list2.txt"

# Settings.
row settings 0 '^DataFolder=.*/3a  \(environment ZEFRO_DATA_DIR\)$' - --settings
[ "$(wc -l < "$work/out")" = 12 ] || { echo "FAIL --settings printed $(wc -l < "$work/out") lines"; status=1; }
mkdir -p "$work/home/.config/zefro1"; printf 'Sound=loud\n' > "$work/home/.config/zefro1/zefro1.conf"
row settings-bad 0 '^Sound=on  \(default\)$' '^zefro1: .*zefro1.conf: Sound cannot be "loud"' --settings
rm "$work/home/.config/zefro1/zefro1.conf"

# A record carried to the other class and back under another name.
printf '80,2.5,12/05/26\r80,2.5,12/05/26\r' > "$class/$(tr '\r' '\n' < "$class/users.dat" | grep '^Bob,' | cut -d, -f2 | tr -d ' ')"
before=$(snap "$class")
row export-nowhere 1 - '^zefro1: .*/no/bob.pupil could not be written' --export-pupil Bob "$work/no/bob.pupil"
row export-nobody 1 - '^zefro1: there is no pupil called "Zed"' --export-pupil Zed "$work/zed.pupil"
[ ! -e "$work/zed.pupil" ] || { echo "FAIL a failed export wrote its file"; status=1; }
row export 0 '^wrote the record of "Bob" to ' - --export-pupil Bob "$work/bob.pupil"
[ "$before" = "$(snap "$class")" ] || { echo "FAIL the export changed the folder"; status=1; }
ZEFRO_DATA_DIR="$work/3b" row import 0 '^imported "Bob"$' - --import-pupil "$work/bob.pupil"
ZEFRO_DATA_DIR="$work/3b" row import-again 1 - 'already a pupil called "Bob".*--as NAME' --import-pupil "$work/bob.pupil"
printf 'not a record\n' > "$work/junk"
ZEFRO_DATA_DIR="$work/3b" row import-junk 1 - 'not a pupil.s record' --import-pupil "$work/junk"
ZEFRO_DATA_DIR="$work/3b" row import-as 0 '^imported "Bobby"$' - --import-pupil "$work/bob.pupil" --as Bobby

# Reports: one folder as it always was, several with a class column.
ZEFRO_DATA_DIR="$class" "$exe" --report --csv > "$work/env.csv"
row report-one-dir 0 '^name,level,status,' - --report --csv "$class"
cmp -s "$work/out" "$work/env.csv" || { echo "FAIL the one-folder CSV differs from the data folder's"; status=1; }
row report-two 0 '^class,name,level,status,' - --report --csv "$class" "$work/3b"
grep -q '^3a,Bob,1,ok,1,80,' "$work/out" && grep -q '^3b,Bobby,1,ok,1,80,' "$work/out" \
  || { echo "FAIL the classes' rows: $(cat "$work/out")"; status=1; }
row report-missing 1 - '^zefro1: the data folder .*/3c cannot be read$' --report --csv "$class" "$work/3c"
[ ! -e "$work/3c" ] || { echo "FAIL the missing class folder was created"; status=1; }

# Forget, twice.
row forget 0 '^forgot "Bob"' - --forget Bob
row forget-again 1 - '^zefro1: there is no pupil called "Bob"' --forget Bob
! grep -rq Bob "$class" || { echo "FAIL Bob is still in the folder"; status=1; }
[ "$status" = 0 ] && echo "school commands: ok"
exit "$status"
