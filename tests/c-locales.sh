#!/usr/bin/env bash
# Makes the C library's locales the tests run in (Russian, German, US English and Arabic) in a
# folder of the build's own, for LOCPATH: the short date in the results is the C library's, and
# the tests ask the C library's own `date +%x` what it must be. Made once; kept between runs.
# Usage: c-locales.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
for locale in ru_RU de_DE en_US ar_EG; do
    [ -d "$folder/$locale.UTF-8" ] && continue
    # localedef exits 1 for warnings about the locale's own sources; a locale it could not make
    # is no folder, and fails here.
    localedef -i "$locale" -f UTF-8 "$folder/$locale.UTF-8.new" || true
    [ -d "$folder/$locale.UTF-8.new" ] || { echo "could not make $locale.UTF-8"; exit 1; }
    mv "$folder/$locale.UTF-8.new" "$folder/$locale.UTF-8"
done
