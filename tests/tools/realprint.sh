#!/usr/bin/env bash
# Real print through CUPS: starts a private CUPS server whose default printer
# is a cups-pdf queue, prints a test card through the program's real printer
# adapter, waits for the PDF that cups-pdf writes and checks that it has one
# page showing the card. Usage: realprint.sh PROBE  (the realprint_probe
# program). Needs root (cupsd, and cups-pdf writes to the job owner's ~/PDF).
# Exit 77 means "skipped".
set -euo pipefail
probe="$1"

if [ "$(id -u)" -ne 0 ]; then
  echo "realprint: needs root to run a CUPS server; skipped"
  exit 77
fi
for cmd in cupsd lpadmin lpstat pdfinfo pdftoppm; do
  command -v "$cmd" >/dev/null || { echo "realprint: $cmd missing (scripts/packages-test.txt)"; exit 1; }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || { echo "realprint: $ppd missing (printer-driver-cups-pdf)"; exit 1; }

queue="ZPDF$$"
title="zefro-realprint-$$"
work="$(mktemp -d /tmp/zefro-cups.XXXXXX)"
# cupsd hands the job to filters running as lp: they must reach the spool.
chmod 755 "$work"
cupsd_pid=""
outdir="$(getent passwd root | cut -d: -f6)/PDF"
marker="$work/marker"
made_outdir=""
[ -d "$outdir" ] || made_outdir=yes

cleanup() {
  set +e
  if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
    lpadmin -x "$queue" >/dev/null 2>&1
    kill "$cupsd_pid"
    for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$work"
  [ -n "$made_outdir" ] && rmdir "$outdir" 2>/dev/null
}
trap cleanup EXIT

mkdir -p "$work/etc/ppd" "$work/etc/ssl" "$work/spool/tmp" "$work/cache" "$work/run" "$work/log"
sock="$work/run/cups.sock"
cat > "$work/etc/cupsd.conf" <<CONF
LogLevel warn
Listen $sock
Browsing No
WebInterface No
DefaultAuthType None
DefaultPolicy open
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy open>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat > "$work/etc/cups-files.conf" <<CONF
SystemGroup root
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/run
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
CONF

start_cupsd() {
  cupsd -f "$@" &
  cupsd_pid=$!
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && return 0
    kill -0 "$cupsd_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

export CUPS_SERVER="$sock"
unset LPDEST PRINTER
if ! start_cupsd -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf"; then
  echo "realprint: a private CUPS server did not start; using the system configuration"
  cat "$work/log/error_log" 2>/dev/null || true
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null || true
  cupsd_pid=""
  unset CUPS_SERVER
  start_cupsd -C /etc/cups/cupsd.conf || { echo "realprint: cupsd did not start"; exit 1; }
fi

lpadmin -p "$queue" -v cups-pdf:/ -E -P "$ppd"
lpadmin -d "$queue"
default="$(lpstat -d)"
echo "realprint: $default"

mkdir -p "$outdir"
touch "$marker"
sleep 1  # file times have whole seconds on some file systems
"$probe" print "$title"

pdf=""
for _ in $(seq 300); do
  pdf="$(find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$marker" -print -quit)"
  if [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && pdfinfo "$pdf" >/dev/null 2>&1; then
    break
  fi
  pdf=""
  sleep 0.1
done
if [ -z "$pdf" ]; then
  echo "realprint: no PDF appeared in $outdir"
  lpstat -t || true
  cat "$work/log/error_log" 2>/dev/null || true
  exit 1
fi
echo "realprint: printed $pdf"
if [ -n "${ZEFRO_KEEP_PRINTOUT:-}" ]; then
  cp "$pdf" "$ZEFRO_KEEP_PRINTOUT"
fi
status=0
"$probe" check "$pdf" || status=1
rm -f "$pdf"
exit "$status"
