#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every test; then builds
# everything again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests there
# too (LESOMER_SKIP_SANITIZERS=1 skips that second pass). Arguments go to ctest.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_program -DLESOMER_BUILD_TESTS=ON
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@")

if [ -z "${LESOMER_SKIP_SANITIZERS:-}" ]; then
    echo "Again under AddressSanitizer and UndefinedBehaviorSanitizer:"
    build=${LESOMER_SANITIZE_BUILD_DIR:-$root/build-sanitize}
    build_program -DLESOMER_BUILD_TESTS=ON -DLESOMER_SANITIZE=ON
    # The package is made and checked by the first pass.
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "$(nproc)" -E '^packaging$' "$@")
fi
