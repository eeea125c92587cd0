#!/usr/bin/env bash
# Sets up, builds and starts ZEFRO #1: only the program and what it loads
# as it runs are built, not the tests (./scripts/test.sh builds those).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" program
exec "$root/build/src/zefro1" "$@"
