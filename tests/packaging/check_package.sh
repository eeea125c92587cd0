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

dpkg-deb -x "$deb" "$work/root"
export ZEFRO_DATA_DIR="$work/data"
"$work/root/usr/bin/zefro1" >"$work/app.log" 2>&1 &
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
