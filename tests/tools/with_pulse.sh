#!/usr/bin/env bash
# with_pulse.sh COMMAND [ARGS...]
# Runs COMMAND against a private PulseAudio server with one null sink
# (zsink; its monitor is zsink.monitor), on a socket of its own so that no
# other program on the machine plays into it. PULSE_SERVER is exported for
# COMMAND and every client it starts, ZEFRO_PULSE_PIDFILE names the server's
# pid file. The server is stopped by its pid
# whatever happens; COMMAND's exit status is returned.
set -uo pipefail

runtime="$(mktemp -d "${TMPDIR:-/tmp}/zefro-pulse.XXXXXX")"
chmod 700 "$runtime"
stop() {
  if [ -s "$runtime/pid" ]; then
    pid="$(cat "$runtime/pid")"
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
  fi
  # ZEFRO_PULSE_LOG=FILE keeps the server's log.
  [ -n "${ZEFRO_PULSE_LOG:-}" ] && cp "$runtime/log" "$ZEFRO_PULSE_LOG" 2>/dev/null
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# norewinds=1: without it playback can start late and a capture can lose or
# double its first milliseconds.
if ! PULSE_RUNTIME_PATH="$runtime" HOME="$runtime" pulseaudio -D -n --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=yes --log-target="file:$runtime/log" \
    --load="module-null-sink sink_name=zsink norewinds=1" \
    --load="module-native-protocol-unix socket=$runtime/native auth-anonymous=1"; then
  echo "with_pulse.sh: the PulseAudio server did not start" >&2
  cat "$runtime/log" >&2 2>/dev/null
  exit 1
fi
export PULSE_SERVER="unix:$runtime/native"
# For a test that takes the server away on purpose.
export ZEFRO_PULSE_PIDFILE="$runtime/pid"
"$@"
