#!/usr/bin/env bash
# Sets up, builds and starts ZEFRO #1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" build
exec "$root/build/src/zefro1" "$@"
