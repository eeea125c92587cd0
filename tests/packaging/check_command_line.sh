#!/usr/bin/env bash
# The program takes no command line beyond --help and --version, and says in
# one line why it cannot start without a display.
set -u
exe="$1"
status=0
check() { # name, expected exit code, expected output pattern, command...
  local name="$1" code="$2" pattern="$3"; shift 3
  local out rc
  out=$("$@" 2>&1); rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -qE "$pattern" <<<"$out"; then
    echo "FAIL $name: exit $rc, output: $out"; status=1
  fi
}
check version 0 '^ZEFRO #1 Version 3\.20$' "$exe" --version
check help 0 'ZEFRO_DATA_DIR' "$exe" --help
check unknown 2 "^zefro1: unknown argument '--frobnicate'" "$exe" --frobnicate
check two-args 2 "unknown argument" "$exe" --version extra
check no-display 2 '^zefro1: no display found' env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe"
check dead-display 2 '^zefro1: cannot reach the display :987' env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$exe"
check dead-unix-display 2 "^zefro1: cannot reach the display unix:987.1" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=unix:987.1 "$exe"
lines=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1 | wc -l)
[ "$lines" -eq 1 ] || { echo "FAIL no-display printed $lines lines"; status=1; }
[ "$status" -eq 0 ] && echo "command line: ok"
exit "$status"
