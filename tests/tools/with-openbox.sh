#!/usr/bin/env bash
# Runs a command under openbox, a window manager that ignores the Motif hints
# (it draws minimize and close on every window), started on DISPLAY with the
# packaged configuration and private cache and config folders, stopped
# afterwards. Use it inside with-xvfb.sh.
set -euo pipefail
own=$(mktemp -d)
# The display answers before the window manager is asked onto it.
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
XDG_CACHE_HOME="$own" XDG_CONFIG_HOME="$own" openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml \
  >"$own/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$own"' EXIT
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$own/openbox.log" >&2; exit 1; }
  sleep 0.05
done
"$@"
