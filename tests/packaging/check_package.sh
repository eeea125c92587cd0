#!/usr/bin/env bash
# Builds the Debian package, lists it, checks that every dependency it
# declares exists in Debian, then starts the packaged program under Xvfb and
# waits for its start window.
set -euo pipefail
build="$1"
work=$(mktemp -d)
app_pid=
cleanup() { [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/zefro1_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $6}'

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
status=0
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  found=0
  IFS='|' read -ra alternatives <<<"$group"
  for alt in "${alternatives[@]}"; do
    name=$(echo "$alt" | sed 's/(.*//; s/:any//' | xargs)
    if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" \
       || apt-cache show "$name" >/dev/null 2>&1; then found=1; fi
  done
  [ "$found" -eq 1 ] || { echo "unknown dependency: $group"; status=1; }
done

# On CI (root, CI=true) the package is really installed with dpkg, started
# from /usr/bin and removed again; elsewhere it is only unpacked, so that
# running the tests never changes a developer's system.
installed=0
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg-query -W zefro1 >/dev/null 2>&1; then
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
  installed=1
  exe=/usr/bin/zefro1
else
  dpkg-deb -x "$deb" "$work/root"
  exe="$work/root/usr/bin/zefro1"
fi
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ "$installed" -eq 1 ] && dpkg -r zefro1 >/dev/null 2>&1
  rm -rf "$work"
}
echo "starting $exe"
export ZEFRO_DATA_DIR="$work/data"
"$exe" >"$work/app.log" 2>&1 &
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
