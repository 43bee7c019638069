#!/usr/bin/env bash
# Builds the Debian package the Debian way, with dpkg-buildpackage from debian/, in a copy of the
# source tree (OUT/lesomer), so that the checkout stays as it is; the packages, with their
# .changes and .buildinfo, land in OUT. Usage: debian-package.sh OUT
# (DEB_BUILD_OPTIONS as dpkg-buildpackage takes them: nocheck leaves out the tests.)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$1
rm -rf "$out"
mkdir -p "$out/lesomer"
# The files of the checkout as they stand, committed or not; no build folder.
(cd "$root" && git ls-files -z --cached --others --exclude-standard \
    | tar --null --files-from=- --ignore-failed-read -cf -) | tar -xf - -C "$out/lesomer"
(cd "$out/lesomer" && dpkg-buildpackage -us -uc -b --jobs=auto)
ls "$out"/lesomer_*.deb
