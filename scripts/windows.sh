#!/usr/bin/env bash
# Builds the Windows (x86-64) program on this Debian machine: installs what is missing, builds
# Qt's qtbase for MinGW-w64 from Debian's own source package (the host Qt's version, which
# serves as QT_HOST_PATH), and builds the program with cmake/mingw-w64-x86_64.cmake into
# build-windows/. The Qt build is cached outside the clone, keyed by its version and options,
# and reused. Nothing of the machine's own configuration changes beyond the packages installed.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "$root/scripts/packages-windows.txt"
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# The host Qt's CMake files, in this machine's multiarch folder.
host_qt_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# qtbase for the program: Core, Gui, Widgets, PrintSupport and Test; shared, release; no
# OpenGL, D-Bus, network, SQL, XML, concurrent or Vulkan. Direct2D stays (leaving it out breaks
# the link of the platform plugin); the tablet support needs headers Debian's source lacks.
qt_options=(
    -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
)
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_key=$( (echo "$qt_package_version"; printf '%s\n' "${qt_options[@]}"; cat "$toolchain") \
    | sha256sum | cut -c1-12)
cache=${LESOMER_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lesomer-windows}
qt=$cache/qt-${qt_package_version%%+*}-$qt_key

build_windows_qt() {
    local work=$cache/work-$qt_key
    rm -rf "$work"
    mkdir -p "$work/lists/partial"
    echo "Windows Qt: fetching the source of qt6-base $qt_package_version from Debian"
    # A source list of our own: the machine's apt configuration is left as it is.
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src http://deb.debian.org/debian $codename main" >"$work/sources.list"
    local apt_options=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=-"
                       -o "Dir::State::Lists=$work/lists")
    apt-get "${apt_options[@]}" update -qq
    (cd "$work" && apt-get "${apt_options[@]}" source --download-only -qq \
        "qt6-base=$qt_package_version")
    (cd "$work" && dpkg-source -x --no-check ./*.dsc source >/dev/null)
    echo "Windows Qt: configuring (about a minute)"
    cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
        -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -n 40 "$work/configure.log"; exit 1; }
    echo "Windows Qt: building (some minutes; about 55 CPU-minutes)"
    # Ninja's progress, one line every hundred steps.
    cmake --build "$work/build" --parallel "$(nproc)" \
        | awk '/^\[[0-9]+\/[0-9]+\]/ { split($1, p, /[\[\/\]]/); if (p[2] % 100 == 0) { print "  " $1; fflush() } }
               /FAILED:|error:/ { print; fflush() }'
    [ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
    cmake --install "$work/build" >/dev/null
    touch "$qt/.complete"
    rm -rf "$work"
}

if [ -f "$qt/.complete" ]; then
    echo "Windows Qt: reusing $qt"
else
    build_windows_qt
fi

# Qt's own translations: Debian's (qt6-translations-l10n) serve Windows as well.
mkdir -p "$qt/translations"
cp -u /usr/share/qt6/translations/qtbase_*.qm "$qt/translations/"

# configure_windows_build FOLDER: the program, its tests and the bench programs (bench/windows.sh),
# built with the Windows Qt.
configure_windows_build() {
    cmake -S "$root" -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DLESOMER_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" -DCMAKE_BUILD_TYPE=Release \
        -DLESOMER_BUILD_TESTS=ON -DLESOMER_BUILD_BENCH=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/wine-run.sh" >/dev/null
}

# The time the tools write into what they make (strip into every program and DLL it strips): the
# last commit's, so that two builds of one commit give the same bytes.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH

build=${LESOMER_WINDOWS_BUILD_DIR:-$root/build-windows}
echo "The program and its tests for Windows, into $build"
configure_windows_build "$build"
cmake --build "$build" --parallel "$(nproc)"

# The tests under Wine, in Russian, with a Russian glibc locale made in a private folder and a
# Wine prefix of the build's own, on a virtual X server (Wine's window driver needs one even for
# the offscreen platform's programs); the arguments go to ctest. Among them, `screenshots` puts
# the program folder together in $build/program and shows every page of it, and `installer`
# makes the installer in $build and installs and uninstalls it.
locales=$build/locales
mkdir -p "$locales"
[ -d "$locales/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
export LOCPATH=$locales LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LESOMER_WINDOWS_QT=$qt
source "$root/tests/lib/wine-prefix.sh"
use_wine_prefix "$build/wineprefix"
echo "The tests under Wine:"
(cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 300 \
    -j "$(nproc)" "$@")
echo "The Windows program passed its tests under Wine: $build/program, and its installer"
echo "$build/lesomer-<version>-win64.exe (both made by the tests that check them)"

# With the whole suite run: the same commit built again in another folder, a year and a day
# later by the clock (faketime), gives the same program and the same installer, byte for byte.
if [ $# -eq 0 ]; then
    again=$build-again
    echo "The same again, into $again, a year and a day later by the clock:"
    # From nothing: what a build there made a year ahead bears that year's times, and would
    # count as newer than any source changed since.
    rm -rf "$again"
    configure_windows_build "$again"
    faketime -f '+366d' cmake --build "$again" --parallel "$(nproc)" >/dev/null
    (cd "$again" && faketime -f '+366d' cpack -G NSIS >/dev/null)
    # The files as the build made from nothing has them (an older installer in $build, of another
    # version, is no file of this build).
    for file in lesomer.exe $(cd "$again" && ls lesomer-*-win64.exe); do
        cmp "$build/$file" "$again/$file" || {
            echo "FAIL: $file differs when built again (diffoscope shows how)"
            exit 1
        }
    done
    echo "Built again elsewhere and later, lesomer.exe and the installer are the same"
fi
