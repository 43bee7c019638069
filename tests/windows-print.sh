#!/usr/bin/env bash
# Printing through Windows: the Windows test program prints on the default Windows printer,
# which Wine takes from the private CUPS scheduler (CUPS_SERVER), and the printout, a PDF, is
# read back. Exits 77 (skipped) saying why where no scheduler can be had.
# Usage: windows-print.sh PROGRAM.exe FOLDER (wine-run.sh, cups-fixture.sh and lib/wine-prefix.sh
# beside it)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
dir=$2
cups=$dir/cups
"$here/cups-fixture.sh" start "$cups" >/dev/null || exit 1
trap '"$here/cups-fixture.sh" stop "$cups"' EXIT
[ -f "$cups/unavailable" ] && { echo "skipped: $(cat "$cups/unavailable")"; exit 77; }
export CUPS_SERVER=$cups/cups.sock
# A Wine prefix of its own, made with the scheduler in view: Wine lists its queue then, and
# takes its default for the Windows default printer.
source "$here/lib/wine-prefix.sh"
use_wine_prefix "$dir/wineprefix" --anew || exit 1
wine reg query 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows' /v Device \
    | grep -q 'CUPS:test' || { echo "FAIL: Wine did not take the queue for its default printer"; exit 1; }
"$here/wine-run.sh" "$program" || exit 1
for _ in $(seq 600); do
    [ -z "$(lpstat -h "$CUPS_SERVER" -o)" ] && [ -s "$cups/out.pdf" ] && break
    sleep 0.1
done
[ -s "$cups/out.pdf" ] || { echo "FAIL: no printout reached the queue"; exit 1; }
printed=$(pdftotext -layout "$cups/out.pdf" - 2>/dev/null)
for line in "ЛЕСОМЕР: ОТЧЕТ" "ПЛОТНОСТЬ СТОЯНОК ТУРИСТОВ" "Более одной и не более двух" \
    "Плотность стоянок средняя (допустимая нагрузка)"; do
    grep -qF -- "$line" <<<"$printed" || {
        echo "FAIL: the printout lacks \"$line\"; it reads:"
        echo "$printed"
        exit 1
    }
done
echo "the report was printed through Windows and read back"
