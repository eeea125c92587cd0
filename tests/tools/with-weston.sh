#!/usr/bin/env bash
# Runs a command as a client of a private Wayland compositor: weston drawing
# into a private Xvfb server (its X11 backend gives the compositor a seat, so
# xdotool's keys and clicks on DISPLAY reach the focused Wayland window, and
# `import -window root` shows what weston composed). WAYLAND_DISPLAY names
# weston's socket in a private XDG_RUNTIME_DIR; both servers are stopped
# afterwards. SIZE=WIDTHxHEIGHT sets the screen (1024x768); WESTON_SHELL
# chooses weston's shell: desktop (a desktop with a panel, the default) or
# kiosk (one window at a time over the whole screen, as on a locked-down
# machine).
set -euo pipefail
size="${SIZE:-1024x768}"
case "${WESTON_SHELL:-desktop}" in
  desktop|kiosk) shell="${WESTON_SHELL:-desktop}-shell.so" ;;
  *) echo "WESTON_SHELL is desktop or kiosk, not ${WESTON_SHELL}" >&2; exit 2 ;;
esac
run=$(mktemp -d)
chmod 700 "$run"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$run"' EXIT
mkfifo "$run/fd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$run/fd" >/dev/null 2>&1 &
pids=("$!")
read -r -t 20 display <"$run/fd"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$run"
# No on-screen keyboard popping up over the windows under test.
printf '[core]\nidle-time=0\n[input-method]\npath=/bin/true\n' >"$run/weston.ini"
weston --backend=x11-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
  --shell="$shell" --socket=wayland-test --config="$run/weston.ini" >"$run/weston.log" 2>&1 &
pids=("$!" "${pids[@]}")
for _ in $(seq 200); do
  [ -S "$run/wayland-test" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$run/weston.log" >&2; exit 1; }
  sleep 0.05
done
[ -S "$run/wayland-test" ] || { echo "weston did not start" >&2; cat "$run/weston.log" >&2; exit 1; }
# Weston follows the X pointer by its moves, from where it last saw it: the
# far corner and back to the origin puts both at 0,0, so that xdotool's
# positions are weston's from then on. The pointer stays over weston's
# window, where X sends the keys.
sleep 0.2
xdotool mousemove "$(( ${size%x*} - 1 ))" "$(( ${size#*x} - 1 ))" sleep 0.1 mousemove 0 0 sleep 0.1
export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
# Under the sanitizers: Qt's Wayland plugin keeps its title bars' buffers to
# the end of the process, and only a full stack tells them (through the
# plugin, suppressed) from the program's own allocations.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
"$@"
