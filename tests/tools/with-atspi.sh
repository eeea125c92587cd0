#!/usr/bin/env bash
# Runs a command beside a private accessibility bus (at-spi2-core), stopped
# afterwards, with Qt's bridge to it always on. Run it inside a private
# session bus (dbus-run-session), and under a display for a real X client:
#   dbus-run-session -- bash with-xvfb.sh bash with-atspi.sh COMMAND...
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "with-atspi.sh: no session bus; run it under dbus-run-session" >&2
  exit 1
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT
owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q true
}
for _ in $(seq 200); do
  owned && break
  sleep 0.05
done
owned || { echo "with-atspi.sh: the accessibility bus did not start" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
