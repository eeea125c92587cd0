#!/usr/bin/env bash
# Runs a command under openbox, a window manager that ignores the Motif hints
# (it draws minimize and close on every window), started on DISPLAY with the
# packaged configuration and private cache and config folders, stopped
# afterwards. Use it inside with-xvfb.sh.
set -euo pipefail
own=$(mktemp -d)
# The display answers before the window manager is asked onto it.
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
wm=
trap '[ -n "$wm" ] && { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }; rm -rf "$own"' EXIT
# A few tries: openbox gives up at once when its first connection fails,
# which now and then happens while many test servers start and stop at once.
for try in 1 2 3 4 5; do
  XDG_CACHE_HOME="$own" XDG_CONFIG_HOME="$own" openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml \
    >"$own/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$wm" 2>/dev/null; then
    break
  fi
  wait "$wm" 2>/dev/null || true
  wm=
  [ "$try" = 5 ] && { cat "$own/openbox.log" >&2; exit 1; }
  sleep 0.2
done
"$@"
