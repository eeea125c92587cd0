#!/usr/bin/env bash
# A school's settings file, owned by root, locks the data folder: an
# account without privileges cannot move it, neither by its own settings
# file nor by ZEFRO_DATA_DIR, and the program still starts its work.
# Usage: check_locked_settings.sh ZEFRO1. Exit 77 (skipped) when not root.
set -u
exe="$1"
if [ "$(id -u)" != 0 ]; then
  echo "check_locked_settings: skipped: needs root to make a root-owned system file and run as nobody"
  exit 77
fi
command -v setpriv >/dev/null || { echo "check_locked_settings: skipped: no setpriv"; exit 77; }
# Outside the private temporary folder, which only root may enter.
work=$(mktemp -d /tmp/zefro-locked.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "check_locked_settings: $*"; exit 1; }

mkdir -p "$work/etc/zefro1" "$work/class" "$work/home/.config/zefro1" "$work/own"
printf '[General]\nDataFolder=%s\nLocked=DataFolder\n' "$work/class" > "$work/etc/zefro1/zefro1.conf"
chmod 755 "$work/etc" "$work/etc/zefro1"; chmod 644 "$work/etc/zefro1/zefro1.conf"
printf '[General]\nDataFolder=%s\nSound=off\n' "$work/own" > "$work/home/.config/zefro1/zefro1.conf"
printf 'Ann\nBob\n' > "$work/list.txt"
chown -R nobody:nogroup "$work/home" "$work/own" "$work/class" "$work/list.txt"

as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
    env HOME="$work/home" XDG_CONFIG_DIRS="$work/etc" LANG=C.UTF-8 ZEFRO_DATA_DIR="$work/own" "$exe" "$@"
}
[ "$(setpriv --reuid=nobody --regid=nogroup --clear-groups id -u)" = 65534 ] || fail "could not become nobody"

out=$(as_nobody --settings 2>"$work/err") || fail "--settings failed: $(cat "$work/err")"
grep -qxF "DataFolder=$work/class  (system file $work/etc/zefro1/zefro1.conf, locked)" <<<"$out" \
  || fail "the data folder moved: $out"
grep -qxF "Sound=off  (user file $work/home/.config/zefro1/zefro1.conf)" <<<"$out" || fail "the user's own key was lost: $out"
[ "$(grep -c 'DataFolder is locked' "$work/err")" = 2 ] || fail "the refused overrides were not told: $(cat "$work/err")"

# The work itself goes to the locked folder.
as_nobody --add-pupils "$work/list.txt" >/dev/null 2>"$work/err" || fail "--add-pupils failed: $(cat "$work/err")"
grep -q 'Bob' "$work/class/users.dat" || fail "the pupils did not reach the locked folder"
[ -z "$(ls -A "$work/own")" ] || fail "the user's own folder was written: $(ls -A "$work/own")"

# The account cannot change the school's file itself.
setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c "echo DataFolder=/tmp >> '$work/etc/zefro1/zefro1.conf'" 2>/dev/null \
  && fail "nobody could write the system file"
echo "check_locked_settings: ok"
