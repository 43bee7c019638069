#!/usr/bin/env bash
# Runs the program in a virtual X server, drives it to the states worth showing and saves a
# picture of each window under docs/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_program -- lesomer_screenshots
mkdir -p "$root/docs"
LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/lesomer_screenshots" "$root/docs"
ls "$root/docs"
