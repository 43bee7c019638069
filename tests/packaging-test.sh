#!/usr/bin/env bash
# Installs the build into a staging folder and checks it as a desktop's tools would, then builds
# the Debian package and checks its contents and dependencies. Usage: packaging-test.sh BUILD
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
for file in usr/bin/lesomer \
            usr/share/applications/org.lesomer.Lesomer.desktop \
            usr/share/metainfo/org.lesomer.Lesomer.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/org.lesomer.Lesomer.png \
            usr/share/icons/hicolor/64x64/apps/org.lesomer.Lesomer.png; do
    [ -e "$stage/$file" ] || fail "the install lacks $file"
done
desktop-file-validate "$stage/usr/share/applications/org.lesomer.Lesomer.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.lesomer.Lesomer.metainfo.xml"

cd "$build"
rm -f lesomer_*.deb
cpack -G DEB >/dev/null
deb=$(ls lesomer_*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/lesomer ./usr/share/applications/org.lesomer.Lesomer.desktop \
            ./usr/share/metainfo/org.lesomer.Lesomer.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/org.lesomer.Lesomer.png; do
    grep -q " $file\$" <<<"$contents" || fail "$deb lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libc6 qt6-translations-l10n; do
    grep -q "\b$package\b" <<<"$depends" || fail "$deb does not depend on $package: $depends"
done
echo "ok: $deb depends on $depends"
