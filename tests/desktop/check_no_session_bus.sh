#!/usr/bin/env bash
# The program started outside a desktop session (no session bus, as over
# ssh -X or in a kiosk) on the display of with-xvfb.sh: it shows its start
# form, ends through Quit, and leaves nothing in a fresh home folder but its
# data folder (D-Bus would launch a bus and write ~/.dbus/ if asked for one).
set -euo pipefail
program="$1"
[ -x /usr/bin/dbus-launch ] || { echo "dbus-launch is missing: nothing here could launch a bus"; exit 1; }
home=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u ZEFRO_DATA_DIR -u ZEFRO_MEDIA_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
  -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$program" &
pid=$!
if ! start=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZEFRO #1$' | head -n 1); then
  echo "the start form did not show"
  exit 1
fi
xdotool windowactivate --sync "$start" 2>/dev/null || xdotool windowfocus --sync "$start"
xdotool key --clearmodifiers alt+q
timeout 10 xdotool search --sync --onlyvisible --name '^ZEFRO #1$' >/dev/null  # the question
sleep 0.3
xdotool key Return
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end through Quit"
  exit 1
fi
wait "$pid" || { echo "the program ended with status $?"; exit 1; }
pid=
rm -rf "$home/runtime"
left=$(cd "$home" && find . -mindepth 1 | grep -v -E '^\./\.local(/share(/zef1(/.*)?)?)?$' || true)
if [ -n "$left" ]; then
  echo "written to the home folder outside the data folder:"
  echo "$left"
  exit 1
fi
[ -f "$home/.local/share/zef1/users.dat" ] || { echo "no data folder: did the start form open?"; exit 1; }
echo "home holds only the data folder"
