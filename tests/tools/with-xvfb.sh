#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, stopped afterwards.
# SIZE=WIDTHxHEIGHT sets the screen (1280x1024).
set -euo pipefail
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 "${SIZE:-1280x1024}x24" -nolisten tcp 3>"$fifo_dir/fd" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
read -r -t 20 display <"$fifo_dir/fd"
export DISPLAY=":$display"
# X11 it is, whatever session the caller runs in.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
"$@"
