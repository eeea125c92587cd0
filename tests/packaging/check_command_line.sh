#!/usr/bin/env bash
# The program takes no command line beyond --help, --version, the class
# report's --report [--csv] [DIR...] and the teacher's commands, names a bad
# argument as it was given, and says in one line why it cannot start without
# a display.
set -u
exe="$1"
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program's own English texts, whatever this machine's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# name, expected exit code, the stream that must match (the other one must be
# empty), its pattern, then the arguments. The display is unreachable, so an
# argument list that wrongly got past the parsing fails with its own message.
row() {
  local name="$1" code="$2" stream="$3" pattern="$4"; shift 4
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$exe" "$@" >"$work/out" 2>"$work/err"
  local rc=$? other=err
  [ "$stream" = err ] && other=out
  if [ "$rc" -ne "$code" ] || ! grep -qE "$pattern" "$work/$stream" || [ -s "$work/$other" ]; then
    echo "FAIL $name (zefro1$(printf " '%s'" "$@")): exit $rc"
    echo "  stdout: $(cat "$work/out")"; echo "  stderr: $(cat "$work/err")"
    status=1
  fi
}
usage='^Usage: zefro1 '
version='^ZEFRO #1 Version 3\.20$'
unknown() { echo "^zefro1: unknown argument '$1' \\(try --help\\)$"; }
row version        0 out "$version" --version
row version-short  0 out "$version" -v
row help           0 out "$usage" --help
row help-short     0 out "$usage" -h
row help-first     0 out "$usage" --help --version
row version-first  0 out "$version" -v -h
row twice          0 out "$version" --version --version
row unknown        2 err "$(unknown --frobnicate)" --frobnicate
row extra-after    2 err "$(unknown extra)" --version extra
row extra-before   2 err "$(unknown extra)" extra --version
row help-extra     2 err "$(unknown extra)" --help extra
row second-extra   2 err "$(unknown two)" -h --version two three
row joined-value   2 err "$(unknown --version=1)" --version=1
row double-dash    2 err "$(unknown --)" --
row qt-option      2 err "$(unknown -platform)" -platform offscreen
row empty          2 err "$(unknown '')" ''
row spaces         2 err "$(unknown 'a b')" 'a b'
row case           2 err "$(unknown --HELP)" --HELP
row report-option  2 err "$(unknown --extra)" --report --extra
row folder-alone   2 err "$(unknown extra)" extra
row report-folder-display 2 err '^zefro1: cannot reach the display :987' --report extra
row report-help    0 out "$usage" --report --help
row csv-alone      2 err '^zefro1: --csv goes with --report \(try --help\)$' --csv
row report-display 2 err '^zefro1: cannot reach the display :987' --report
row sums-alone     2 err '^zefro1: --sums goes with --report --csv \(try --help\)$' --sums
row sums-window    2 err '^zefro1: --sums goes with --report --csv \(try --help\)$' --report --sums
row sums-folders   2 err '^zefro1: the table of sums is of one folder \(try --help\)$' --report --csv --sums a b

check() { # name, expected exit code, expected output pattern, command...
  local name="$1" code="$2" pattern="$3"; shift 3
  local out rc
  out=$("$@" 2>&1); rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -qE "$pattern" <<<"$out"; then
    echo "FAIL $name: exit $rc, output: $out"; status=1
  fi
}
check help-names-data 0 'ZEFRO_DATA_DIR' "$exe" --help
check help-names-report 0 ' --report --csv ' "$exe" --help
check help-names-sums 0 ' --report --csv --sums ' "$exe" --help
# --help speaks the desktop's language; the options keep their names.
check help-german 0 '^Aufruf: zefro1 \[--help \| --version \| --settings \| --report \[--csv\] \[DIR\.\.\.\]$' env LANG=de_DE.UTF-8 "$exe" --help
check help-names-commands 0 ' --import-pupil FILE \[--as NAME\]' "$exe" --help
for lang in C de_DE fr_FR es_ES it_IT pt_BR nl_NL pl_PL ru_RU uk_UA tr_TR sv_SE el_GR zh_CN ja_JP ko_KR ar_EG he_IL; do
  width=$(env LANGUAGE= LANG="$lang.UTF-8" "$exe" --help | LC_ALL=C.UTF-8 wc -L)
  [ "$width" -le 80 ] || { echo "FAIL --help in $lang is $width columns wide"; status=1; }
done
check help-languages-first 0 'ZEFRO #1, esercizi di addizione' env LANGUAGE=it:de LANG=de_DE.UTF-8 "$exe" --help
check no-display 2 '^zefro1: no display found' env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe"
check dead-display 2 '^zefro1: cannot reach the display :987' env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$exe"
check dead-unix-display 2 "^zefro1: cannot reach the display unix:987.1" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=unix:987.1 "$exe"
lines=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1 | wc -l)
[ "$lines" -eq 1 ] || { echo "FAIL no-display printed $lines lines"; status=1; }
[ "$status" -eq 0 ] && echo "command line: ok"
exit "$status"
