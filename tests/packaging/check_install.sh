#!/usr/bin/env bash
# Installs into a temporary prefix and checks that every desktop file is in
# its standard place and passes the freedesktop and AppStream validators.
# The manual page, copyright and changelog are there too.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
need() { if [ ! -s "$prefix/$1" ]; then echo "missing: $1"; status=1; fi; }
need bin/zefro1
need share/applications/zefro1.desktop
need share/metainfo/io.zefro.zefro1.metainfo.xml
need share/icons/hicolor/scalable/apps/zefro1.svg
need share/man/man6/zefro1.6.gz
need share/doc/zefro1/copyright
need share/doc/zefro1/changelog.gz
for size in 16 24 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/zefro1.png"
  need "$png"
  if [ -s "$prefix/$png" ]; then
    got=$(identify -format '%wx%h' "$prefix/$png")
    [ "$got" = "${size}x${size}" ] || { echo "$png is $got"; status=1; }
  fi
done
if compgen -G "$prefix/share/zefro1/help/*" >/dev/null; then :; else echo "missing: help document"; status=1; fi
for lang in ar de el es fr he it ja ko nl pl pt_BR ru sv tr uk zh_CN; do
  need "share/zefro1/translations/zefro1_$lang.qm"
  need "share/zefro1/help/zef1_$lang.html"
done
# The installed program finds its catalogues beside its share folder.
usage=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 "$prefix/bin/zefro1" --help)
grep -q '^Usage : zefro1' <<<"$usage" || { echo "the installed program does not speak French:"; echo "$usage"; status=1; }
usage=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fi_FI.UTF-8 "$prefix/bin/zefro1" --help)
grep -q '^Usage: zefro1' <<<"$usage" || { echo "an unknown language is not English:"; echo "$usage"; status=1; }
for module in sound view; do
  compgen -G "$prefix/lib*/zefro1/libzefro_$module.so" >/dev/null || compgen -G "$prefix/lib/*/zefro1/libzefro_$module.so" >/dev/null \
    || { echo "missing: the $module module"; status=1; }
done

# The installed program finds its modules (loaded at their first use, or a
# second after the start when asked to preload them), and links none of what
# they bring.
needed=$(readelf -dW "$prefix/bin/zefro1" | grep NEEDED)
for lib in libQt6Charts libQt6PrintSupport libQt6Svg libQt6OpenGL libzefro_; do
  if grep -q "$lib" <<<"$needed"; then echo "zefro1 links $lib"; status=1; fi
done
data=$(mktemp -d)
ZEFRO_PRELOAD_MODULES=1 QT_QPA_PLATFORM=offscreen ZEFRO_DATA_DIR="$data" "$prefix/bin/zefro1" 2>"$data/stderr" &
app=$!
loaded=0
for _ in $(seq 50); do
  if grep -q libzefro_sound.so "/proc/$app/maps" 2>/dev/null && grep -q libzefro_view.so "/proc/$app/maps"; then
    loaded=1
    break
  fi
  sleep 0.1
done
kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
[ "$loaded" -eq 1 ] || { echo "the installed program did not load its modules:"; cat "$data/stderr"; status=1; }
rm -rf "$data"

desktop-file-validate "$prefix/share/applications/zefro1.desktop" || status=1
# AppStream: not even a pedantic remark, and no address in a domain reserved
# for examples (one that can never be reached).
metainfo="$prefix/share/metainfo/io.zefro.zefro1.metainfo.xml"
remarks=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1) || status=1
grep -qE '^[EWIP]: ' <<<"$remarks" && { echo "$remarks"; status=1; }
grep -nE 'example\.(org|com|net)' "$metainfo" && { echo "an address that does not exist"; status=1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || { echo "project licence"; status=1; }
grep -q '^Categories=Education;Math;$' "$prefix/share/applications/zefro1.desktop" || { echo "categories"; status=1; }
[ "$status" -eq 0 ] && echo "install layout: ok"
exit "$status"
