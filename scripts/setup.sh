#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds the program in
# Release. `setup.sh program` builds the program and what it loads as it runs
# (its modules, catalogues and help) and nothing else, `setup.sh build` every
# target (what the package is made from, the tests and benchmarks included),
# `setup.sh test` the same with the tests' packages, `setup.sh bench` with the
# benchmarks' (bench/run.sh).
# Safe to run again: present packages are not touched, the build is incremental.
set -euo pipefail
mode="${1:-build}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

lists=("$root/scripts/packages-build.txt")
[ "$mode" = test ] && lists+=("$root/scripts/packages-test.txt")
[ "$mode" = bench ] && lists+=("$root/scripts/packages-bench.txt")
missing=()
for pkg in $(grep -hv '^\s*#' "${lists[@]}"); do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing missing packages: ${missing[*]}"
  # Another program may hold the package manager's lock for a while (an
  # unattended upgrade, a second build): wait for it rather than fail.
  lock=(-o DPkg::Lock::Timeout=300)
  "${sudo[@]}" apt-get "${lock[@]}" update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi

build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > "$root/build.configure.log" 2>&1 \
  || { cat "$root/build.configure.log"; exit 1; }
targets=()
[ "$mode" = program ] && targets=(--target zefro1)
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
