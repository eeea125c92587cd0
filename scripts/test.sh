#!/usr/bin/env bash
# Sets up, builds and runs every test; ends with CTest's summary.
#
# Three stages, each stopping the run when it fails:
#  1. the Release build in ./build, every test;
#  2. the same tests built with AddressSanitizer (LeakSanitizer included) and
#     UndefinedBehaviorSanitizer in ./build-asan; the real-printer and Debian
#     package tests are left out there, they check the installed program and
#     the printing system rather than our memory;
#  3. the file-reader fuzz targets built with clang in ./build-fuzz, each run
#     for ZEFRO_FUZZ_SECONDS (60 unless set).
# Extra arguments go to every ctest run (for example -R history).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/setup.sh" test
cd "$root/build"
ctest --output-on-failure -j "$jobs" "$@"

configure() { # DIR ARGS...: configure quietly, show the log only on failure
  local dir="$1"; shift
  mkdir -p "$dir"
  cmake -S "$root" -B "$dir" "$@" > "$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
}

echo "== Sanitizer build (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer)"
configure "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEFRO_SANITIZE=ON -DZEFRO_BUILD_BENCH=OFF
cmake --build "$root/build-asan" -j "$jobs"
cd "$root/build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
  ctest --output-on-failure -j "$jobs" -LE 'realprint|package' "$@"

echo "== Fuzz build (libFuzzer, ${ZEFRO_FUZZ_SECONDS:-60} s per target)"
CC=clang CXX=clang++ configure "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEFRO_FUZZ=ON \
  -DZEFRO_FUZZ_SECONDS="${ZEFRO_FUZZ_SECONDS:-60}"
cmake --build "$root/build-fuzz" -j "$jobs" --target zefro_fuzzers
cd "$root/build-fuzz"
ctest --output-on-failure -j "$jobs" -L fuzz "$@"
