#!/usr/bin/env bash
# Runs a test command as a user without privileges, as a developer runs the suite: as root through
# setpriv as "nobody" (root ignores folder permissions and may mount); otherwise as it is. With
# --namespace the command runs in a user and mount namespace of its own, where it counts as root
# and may mount a tiny tmpfs that nobody else sees. Exits 77 (skipped) saying why when that
# cannot be had. Usage: unprivileged.sh [--namespace] COMMAND [ARGUMENT...]
set -euo pipefail
namespace=
if [ "${1:-}" = "--namespace" ]; then
    namespace=1
    shift
fi

runner=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "skipped: setpriv (util-linux) is missing"; exit 77; }
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
    # --reset-env keeps a minimal environment; the test's own variables go through env.
    mapfile -t kept < <(env | grep -E '^(QT_|LANG=|LC_|LANGUAGE=|LESOMER_|ASAN_|LSAN_|UBSAN_|CUPS_)')
    runner+=(env "${kept[@]}" HOME=/nonexistent TMPDIR=/tmp)
fi
if [ -n "$namespace" ]; then
    if ! "${runner[@]}" unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "skipped: this kernel gives an unprivileged user no user namespace"
        exit 77
    fi
    runner+=(unshare --user --map-root-user --mount)
fi
if [ "${#runner[@]}" -gt 0 ] && ! "${runner[@]}" test -x "$1"; then
    echo "skipped: $1 cannot be run without privileges (a folder on its path is closed to others)"
    exit 77
fi
exec "${runner[@]}" "$@"
