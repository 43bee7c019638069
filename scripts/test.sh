#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_program -DLESOMER_BUILD_TESTS=ON
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 "$@"
