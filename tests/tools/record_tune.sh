#!/usr/bin/env bash
# record_tune.sh OUT.wav NAME...
# Plays the named tunes ("chime", "high warble", ...) through the real tone
# device into a private null sink and records its monitor to OUT.wav, to
# listen to or to measure (sox OUT.wav -n stat -freq).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench="${BENCH_TUNES:-$here/../../build/bench/bench_tunes}"
out="$1"; shift
raw="$(mktemp)"
export raw bench
"$here/with_pulse.sh" bash -c '
  parec --latency-msec=10 -d zsink.monitor --rate=44100 --channels=1 --format=s16le --raw > "$raw" &
  rec=$!
  sleep 0.2
  "$bench" "$@"
  sleep 0.3
  kill -TERM "$rec"; wait "$rec" 2>/dev/null || true' record "$@"
sox -t raw -r 44100 -e signed -b 16 -c 1 "$raw" "$out"
rm -f "$raw"
