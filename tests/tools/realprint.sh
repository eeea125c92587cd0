#!/usr/bin/env bash
# Real print through CUPS: starts a private CUPS server with two cups-pdf
# queues, one on Letter paper and one on A4 in portrait, makes each the
# server's default in turn, prints a certificate through the program's real
# printer adapter, and checks the PDF that cups-pdf writes: one page of the
# queue's paper showing the certificate, its text sharp.
# Usage: realprint.sh PROBE  (the realprint_probe program).
#
# Only the private server is ever used: CUPS_SERVER names its socket, HOME
# and CUPS_SERVERROOT are private so neither the user's nor the system's
# lpoptions apply, and the server runs in a mount namespace of its own where
# cups-pdf's settings file (which it only reads from /etc/cups) sends the PDF
# and the backend's log into this test's folder. Nothing outside that folder
# is written, and the test fails if the user's default printer (as lpstat -d
# shows it to them) or their ~/.cups/lpoptions changed. Needs root (cupsd, cups-pdf) and a private mount namespace;
# without them, or when the server does not start, the test is skipped
# (exit 77).
set -euo pipefail
probe="$1"

skip() {
  echo "realprint: skipped: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root to run a CUPS server"
for cmd in cupsd lpadmin lpstat pdfinfo pdftoppm pdffonts pdfimages unshare mount; do
  command -v "$cmd" >/dev/null || { echo "realprint: $cmd missing (scripts/packages-test.txt)"; exit 1; }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
pdfconf=/etc/cups/cups-pdf.conf
for f in "$ppd" "$pdfconf" /usr/lib/cups/backend/cups-pdf; do
  [ -e "$f" ] || { echo "realprint: $f missing (printer-driver-cups-pdf)"; exit 1; }
done

# The printing set-up the user had before the test, to be found unchanged
# after it: the system's default printer as they see it, their own options.
user_env=(env -i "PATH=$PATH" "HOME=$HOME")
[ -n "${CUPS_SERVER:-}" ] && user_env+=("CUPS_SERVER=$CUPS_SERVER")
user_options="$HOME/.cups/lpoptions"
machine_state() {
  "${user_env[@]}" lpstat -d 2>&1 || true
  cat "$user_options" 2>/dev/null || true
}
before="$(machine_state)"

work="$(mktemp -d /tmp/zefro-cups.XXXXXX)"
# cupsd hands the job to filters running as lp: they must reach the spool.
chmod 755 "$work"
cupsd_pid=""
cleanup() {
  set +e
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/etc/ppd" "$work/etc/ssl" "$work/spool/tmp" "$work/cache" "$work/run" "$work/log" \
  "$work/pdf/out" "$work/pdf/spool" "$work/pdf/anonymous" "$work/home" "$work/client"
chmod 1777 "$work/pdf/out" "$work/pdf/anonymous"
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
cat > "$work/etc/cups-pdf.conf" <<CONF
Out $work/pdf/out
AnonDirName $work/pdf/anonymous
Spool $work/pdf/spool
Log $work/log
Grp root
CONF

# The clients (lpadmin, lpstat, the probe) see the private server only.
export CUPS_SERVER="$sock" HOME="$work/home" CUPS_SERVERROOT="$work/client"
unset LPDEST PRINTER CUPS_USER

unshare --mount --propagation private sh -c \
  'mount --bind "$1" "$2" || exit 3; shift 2; exec cupsd -f "$@"' \
  sh "$work/etc/cups-pdf.conf" "$pdfconf" -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
  > "$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
started=""
for _ in $(seq 100); do
  kill -0 "$cupsd_pid" 2>/dev/null || break
  if lpstat -r 2>/dev/null | grep -q "is running"; then started=yes; break; fi
  sleep 0.1
done
if [ -z "$started" ]; then
  cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null || true
  skip "a private CUPS server (in a mount namespace of its own) did not start"
fi

status=0
# QUEUE PAPER(lpadmin option) WIDTHxHEIGHT(points) ORIENTATION(as the page must stand)
print_on() {
  local queue="$1" paper="$2" size="$3" orientation="$4"
  shift 4
  lpadmin -p "$queue" -v cups-pdf:/ -E -P "$ppd" -o "PageSize=$paper" "$@" 2>/dev/null
  lpadmin -d "$queue"
  echo "realprint: $(lpstat -d), $paper paper${*:+, $*}"
  local expected="$work/$queue.png"
  "$probe" print "zefro-realprint-$queue" "$expected" || { status=1; return; }
  local pdf=""
  for _ in $(seq 300); do
    pdf="$(find "$work/pdf/out" -maxdepth 1 -name '*.pdf' -print -quit)"
    if [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && pdfinfo "$pdf" >/dev/null 2>&1; then
      break
    fi
    pdf=""
    sleep 0.1
  done
  if [ -z "$pdf" ]; then
    echo "realprint: no PDF from $queue"
    lpstat -t || true
    cat "$work/log/error_log" "$work/log/"cups-pdf* 2>/dev/null || true
    status=1
    return
  fi
  if [ -n "${ZEFRO_KEEP_PRINTOUT:-}" ]; then
    cp "$pdf" "$ZEFRO_KEEP_PRINTOUT/$queue.pdf"
    cp "$expected" "$ZEFRO_KEEP_PRINTOUT/$queue.png"
  fi
  "$probe" check "$pdf" "$expected" "$size" "$orientation" || status=1
  rm -f "$pdf"
}

# Letter with no orientation of its own: the wide certificate goes landscape.
print_on ZLETTER Letter 612x792 landscape
# A4 that asks for portrait: the certificate keeps to the width of the page.
print_on ZA4 A4 595x842 portrait -o orientation-requested-default=3

after="$(machine_state)"
if [ "$before" != "$after" ]; then
  echo "realprint: the machine's printing set-up changed:"
  diff <(echo "$before") <(echo "$after") || true
  status=1
fi
exit "$status"
