#!/usr/bin/env bash
# Builds the program and runs every benchmark, printing each figure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" build
for b in "$here"/build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  if [ "$(basename "$b")" = bench_tunes ]; then
    # Real sound into a private null sink; once as it is, once with its
    # monitor recorded (the sink then runs in 10 ms blocks, as a sound card
    # would, and the timeline is the one the recording tests check).
    "$here/tests/tools/with_pulse.sh" "$b"
    echo "== bench_tunes, monitor recorded"
    "$here/tests/tools/with_pulse.sh" bash -c '
      parec --latency-msec=10 -d zsink.monitor --rate=44100 --channels=1 --format=s16le --raw > /dev/null &
      rec=$!; sleep 0.2; "$1"; status=$?; kill -TERM "$rec"; wait "$rec" 2>/dev/null; exit $status' bench "$b"
    continue
  fi
  QT_QPA_PLATFORM=offscreen "$b" -median 9 | grep -E 'RESULT|msecs|nsecs|usecs|PASS|FAIL' || true
done
