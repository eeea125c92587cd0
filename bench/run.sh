#!/usr/bin/env bash
# Builds the program and runs every benchmark, printing each figure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" build
for b in "$here"/build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" -median 9 | grep -E 'RESULT|msecs|nsecs|usecs|PASS|FAIL' || true
done
