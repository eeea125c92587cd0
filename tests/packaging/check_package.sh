#!/usr/bin/env bash
# Builds the Debian package and checks it the way Debian would: lintian with
# no error or warning, a manual page that renders cleanly and names every
# option, hardened binaries, dependencies that exist. Then, as root, installs
# it, starts the installed program under Xvfb and waits for its start window,
# and leaves the machine's packages as it found them: a zefro1 installed
# before is put back, and every package the test brought in is removed.
# Elsewhere the package is only unpacked and started from there.
set -euo pipefail
build="$1"
work=$(mktemp -d)
chmod 755 "$work" # apt reads the package as its own unprivileged user
app_pid=
restore=
cleanup() {
  local rc=$?
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  if [ -n "$restore" ]; then restore_packages || rc=1; fi
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/zefro1_*.deb)
chmod 644 "$deb"
echo "package: $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $6}'
dpkg-deb -x "$deb" "$work/root"

# lintian: every error and warning fails; the info and pedantic tags left
# are shown.
lintian --pedantic --display-info --fail-on none "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" \
  || { cat "$work/lintian.err"; fail "lintian did not run"; }
echo "lintian: $(grep -c . "$work/lintian.txt") tags"; sed 's/^/  /' "$work/lintian.txt"
grep -qE '^[EW]: ' "$work/lintian.txt" && fail "lintian reports errors or warnings"

# The manual page renders without a warning and describes every option
# that --help lists.
page="$work/root/usr/share/man/man6/zefro1.6.gz"
if [ -s "$page" ]; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" \
    || fail "man could not render the manual page"
  [ -s "$work/man.err" ] && { fail "the manual page renders with warnings:"; cat "$work/man.err"; }
  for option in $("$work/root/usr/bin/zefro1" --help | head -3 | grep -oE -- '--[a-z][a-z-]*'); do
    grep -qF -- "$option" "$work/man.txt" || fail "the manual page does not describe $option"
  done
  for name in ZEFRO_DATA_DIR ZEFRO_MEDIA_DIR XDG_DATA_HOME XDG_CONFIG_DIRS XDG_CONFIG_HOME 'EXIT STATUS' \
    $("$work/root/usr/bin/zefro1" --settings 2>/dev/null | cut -d= -f1) Locked; do
    grep -qF -- "$name" "$work/man.txt" || fail "the manual page does not mention $name"
  done
else
  fail "no manual page in section 6"
fi

# The example settings file is shipped, and reads without a word once copied
# where a technician puts it.
example="$work/root/usr/share/doc/zefro1/examples/zefro1.conf"
[ -s "$example" ] || fail "no example settings file"
mkdir -p "$work/xdg/zefro1" && cp "$example" "$work/xdg/zefro1/zefro1.conf"
sed -i 's/^;\([A-Za-z]*=\)/\1/' "$work/xdg/zefro1/zefro1.conf"
env -u ZEFRO_DATA_DIR -u ZEFRO_MEDIA_DIR XDG_CONFIG_DIRS="$work/xdg" "$work/root/usr/bin/zefro1" --settings >"$work/settings.txt" 2>"$work/settings.err" \
  || fail "--settings failed over the example"
[ -s "$work/settings.err" ] && { fail "the example settings file is not clean:"; cat "$work/settings.err"; }

# Hardened as dpkg-buildflags asks: position-independent, read-only
# relocations bound at start, stack protector and fortified calls.
# (Each readelf's output is read whole: grep -q ending it early would fail
# the pipe.)
for elf in "$work/root/usr/bin/zefro1" "$work/root/usr/lib/zefro1/libzefro_sound.so" \
  "$work/root/usr/lib/zefro1/libzefro_view.so"; do
  name=${elf#"$work/root"}
  segments=$(readelf -lW "$elf"); dynamic=$(readelf -dW "$elf"); symbols=$(readelf --dyn-syms -W "$elf")
  grep -q GNU_RELRO <<<"$segments" || fail "$name: no RELRO"
  grep -qE '\((FLAGS|FLAGS_1)\).*\bNOW\b' <<<"$dynamic" || fail "$name: not bound now"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector"
done
grep -qE 'Type: +DYN' <<<"$(readelf -hW "$work/root/usr/bin/zefro1")" || fail "zefro1 is not position-independent"
grep -qE '__[a-z_]+_chk@' <<<"$(readelf --dyn-syms -W "$work/root/usr/bin/zefro1")" || fail "zefro1 has no fortified calls"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  found=0
  IFS='|' read -ra alternatives <<<"$group"
  for alt in "${alternatives[@]}"; do
    name=$(echo "$alt" | sed 's/(.*//; s/:any//' | xargs)
    if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" \
       || apt-cache show "$name" >/dev/null 2>&1; then found=1; fi
  done
  [ "$found" -eq 1 ] || fail "unknown dependency: $group"
done
ctrl=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
grep -qE 'post(inst|rm)|pre(inst|rm)' <<<"$ctrl" && fail "maintainer scripts in the package: $ctrl"

installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }
# Waits for the package manager's lock rather than failing while another
# program holds it.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -q --no-install-recommends)
restore_packages() {
  local added ok=0
  if [ -n "$saved" ]; then
    "${apt[@]}" install --reinstall --allow-downgrades "$saved" >>"$work/apt.log" 2>&1 || ok=1
  fi
  added=$(comm -13 <(echo "$before") <(installed_packages))
  if [ -n "$added" ]; then
    # shellcheck disable=SC2086
    "${apt[@]}" purge $added >>"$work/apt.log" 2>&1 || ok=1
  fi
  if [ "$ok" -ne 0 ] || [ "$(installed_packages)" != "$before" ]; then
    echo "FAIL: the machine's packages were not restored:"; cat "$work/apt.log"; return 1
  fi
  echo "packages restored as they were"
}

if [ "$(id -u)" -eq 0 ]; then
  # One run at a time on this machine: a second run's install and removal
  # would otherwise cross this one's.
  mkdir -p /run/lock
  exec 9>/run/lock/zefro1-package-test.lock
  flock -w 200 9
  before=$(installed_packages)
  saved=
  if grep -qx zefro1 <<<"$before"; then
    mkdir "$work/saved"
    (cd "$work/saved" && dpkg-repack zefro1 >>"$work/apt.log" 2>&1)
    saved=$(ls "$work"/saved/zefro1_*.deb)
    chmod -R a+rX "$work/saved"
    echo "saved the installed $(basename "$saved") to put back afterwards"
  fi
  restore=1
  "${apt[@]}" install --reinstall --allow-downgrades "$deb" >>"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; exit 1; }
  exe=/usr/bin/zefro1
  [ -s /usr/share/man/man6/zefro1.6.gz ] || fail "the installed package has no manual page"
else
  echo "not root: the package is unpacked, not installed"
  exe="$work/root/usr/bin/zefro1"
fi

echo "starting $exe"
mkdir -p "$work/home"
HOME="$work/home" ZEFRO_DATA_DIR="$work/data" "$exe" >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"ZEFRO #1"'; then
    echo "packaged program shows its window:"
    xwininfo -root -tree | grep '"ZEFRO #1"' | head -3
    exit "$status"
  fi
  if ! kill -0 "$app_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
echo "the packaged program showed no window"; cat "$work/app.log"
exit 1
