#!/usr/bin/env bash
# Installs the build into a staging folder and checks it as a desktop's tools would; then builds
# the Debian package the Debian way (debian-package.sh), checks its contents and dependencies,
# has lintian check the package and its .changes at the pedantic level (any error or warning
# fails), and builds it once more in another folder, a year and a day later by the clock
# (faketime), where both packages must come out byte for byte the same.
# Usage: packaging-test.sh BUILD DEBIAN-PACKAGE-SCRIPT
set -euo pipefail
build=$1
package=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
for file in usr/bin/lesomer \
            usr/share/applications/org.lesomer.Lesomer.desktop \
            usr/share/metainfo/org.lesomer.Lesomer.metainfo.xml \
            usr/share/man/man1/lesomer.1 usr/share/man/ru/man1/lesomer.1 \
            usr/share/icons/hicolor/scalable/apps/org.lesomer.Lesomer.svg; do
    [ -e "$stage/$file" ] || fail "the install lacks $file"
done
find "$stage/usr/lib" -path '*/lesomer/liblesomer_printer.so' | grep -q . \
    || fail "the install lacks the printing module (lesomer/liblesomer_printer.so under usr/lib)"
# The icon at every size a desktop asks for, each drawn at its size.
for size in 16 24 32 48 64 128 256; do
    icon=$stage/usr/share/icons/hicolor/${size}x$size/apps/org.lesomer.Lesomer.png
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "no $size px icon: $(file "$icon")"
done
desktop-file-validate "$stage/usr/share/applications/org.lesomer.Lesomer.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.lesomer.Lesomer.metainfo.xml"

first=$build/debian-package
again=$build/debian-package-again
"$package" "$first" >"$build/debian-package.log" 2>&1 \
    || { tail -n 40 "$build/debian-package.log"; fail "dpkg-buildpackage failed (debian-package.log)"; }
deb=$(ls "$first"/lesomer_*_*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/lesomer ./usr/share/applications/org.lesomer.Lesomer.desktop \
            ./usr/share/metainfo/org.lesomer.Lesomer.metainfo.xml \
            ./usr/share/man/man1/lesomer.1.gz ./usr/share/man/ru/man1/lesomer.1.gz \
            ./usr/share/doc/lesomer/copyright ./usr/share/doc/lesomer/changelog.gz \
            ./usr/share/icons/hicolor/256x256/apps/org.lesomer.Lesomer.png \
            ./usr/share/icons/hicolor/scalable/apps/org.lesomer.Lesomer.svg; do
    grep -q " $file\$" <<<"$contents" || fail "$deb lacks $file"
done
ls "$first"/lesomer-dbgsym_*.deb >/dev/null 2>&1 || fail "no -dbgsym package beside $deb"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6printsupport6 libc6 qt6-translations-l10n fonts-liberation2; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "$deb does not depend on $dependency: $depends"
done
# Stripped: the symbols went to the -dbgsym package.
dpkg-deb -x "$deb" "$stage/deb"
file "$stage/deb/usr/bin/lesomer" | grep -q ', stripped' || fail "the program is not stripped"
# The printing module, in the program's private library folder, where the program looks for it:
# the way from its own folder is built into it.
module=$(grep -o ' \./usr/lib/[^ ]*/lesomer/liblesomer_printer\.so$' <<<"$contents") \
    || fail "$deb lacks the printing module"
module=$stage/deb/${module# ./}
file "$module" | grep -q ', stripped' || fail "the printing module is not stripped"
way=$(realpath -m --relative-to="$stage/deb/usr/bin" "$(dirname "$module")")
grep -qaF "$way" "$stage/deb/usr/bin/lesomer" \
    || fail "the program does not look for its printing module in $way"

changes=$(ls "$first"/lesomer_*.changes)
lintian --pedantic --info --fail-on error,warning "$changes" \
    || fail "lintian finds errors or warnings in the package"

DEB_BUILD_OPTIONS=nocheck faketime -f '+366d' "$package" "$again" >"$build/debian-package-again.log" 2>&1 \
    || { tail -n 40 "$build/debian-package-again.log"; fail "the second build failed"; }
for built in "$first"/*.deb; do
    cmp "$built" "$again/$(basename "$built")" \
        || fail "$(basename "$built") differs when built again (diffoscope shows how)"
done
echo "ok: $(cd "$first" && ls ./*.deb | tr '\n' ' ')depend on $depends; lintian passes them; built again elsewhere and later, they are the same"
