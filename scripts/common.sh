# Shared by the run and test commands: install what is missing, then configure and build.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${LESOMER_BUILD_DIR:-$root/build}

# The packages of a list (scripts/packages.txt unless another is named), one per line.
install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "${1:-$root/scripts/packages.txt}")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# build_program [CMAKE_OPTION...] [-- TARGET...]: configures, then builds the targets (or all).
build_program() {
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ "${1:-}" = "--" ] && shift
    for target in "$@"; do targets+=(--target "$target"); done
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${LESOMER_BUILD_TYPE:-RelWithDebInfo}" \
        "${options[@]}" >/dev/null
    cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
}
