#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests: its own configuration, spool and socket in one
# folder, and a queue "test" whose device keeps each job's document as out.pdf. It never touches
# the machine's own printers. Usage: cups-fixture.sh start|stop FOLDER
set -euo pipefail
action=$1
dir=$2

# Waits until the scheduler has gone: on its way out it removes its socket, which must not be a
# socket that a new scheduler in the same folder has just made.
stop() {
    if [ -f "$dir/cupsd.pid" ]; then
        local pid
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        rm -f "$dir/cupsd.pid"
    fi
}

case "$action" in
stop)
    stop
    exit 0
    ;;
start) ;;
*)
    echo "usage: $0 start|stop FOLDER" >&2
    exit 2
    ;;
esac

stop
rm -rf "$dir"
mkdir -p "$dir"/{spool,tmp,cache,state,log}
# Filters run as an unprivileged user: they need a temporary folder of their own.
chmod 1777 "$dir/tmp"
chmod 755 "$dir"
if [ "$(id -u)" -ne 0 ]; then
    # The scheduler needs root to run as a private instance here; the printing tests then skip.
    echo "not root: the private CUPS scheduler is not started" | tee "$dir/unavailable"
    exit 0
fi
for tool in cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

cat >"$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing No
LogLevel warn
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
<Location />
  Order allow,deny
  Allow all
</Location>
CONF

# Its output goes to a file: a test runner waits for every holder of its pipes.
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 </dev/null &
echo $! >"$dir/cupsd.pid"
disown || true
for _ in $(seq 100); do
    [ -S "$dir/cups.sock" ] && lpstat -h "$dir/cups.sock" -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpadmin -h "$dir/cups.sock" -p test -E -v "file://$dir/out.pdf" \
    -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
lpadmin -h "$dir/cups.sock" -d test
echo "private CUPS scheduler ready at $dir/cups.sock"
