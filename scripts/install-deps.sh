#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lumivue needs.
# Does nothing when all of them (and the test locale) are present.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build make pkg-config clang-format
    # Qt 6 and its image-format and platform plugins
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins
    qt6-qpa-plugins libgl1-mesa-dev
    # the toolkit's own Japanese texts (file and font dialogs)
    qt6-translations-l10n
    # media back ends
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-libav libfluidsynth-dev timgm6mb-soundfont
    # test media and the benchmark floor: gst-launch-1.0
    gstreamer1.0-tools
    # fallback still-image decoder (and libtiff, whose messages it routes)
    libmagick++-6.q16-dev libtiff-dev
    # the desktop's settings tool and its background settings (wallpaper)
    libglib2.0-bin gsettings-desktop-schemas
    # Japanese interface fonts; the font configuration read ahead at start-up, the splash
    # logo decoded without the toolkit's image plug-ins
    fonts-noto-cjk fontconfig libfontconfig-dev libpng-dev
    # tests and benchmarks (locales: the data files are tested under a locale that writes
    # numbers with a decimal comma)
    googletest libgtest-dev libgmock-dev libbenchmark-dev locales
    # the floor of the search benchmark
    findutils
    # the floor of the catalog benchmark
    libvips-tools
    # a virtual display, and a screenshot of it, for looking at the program without a
    # desktop; the synthetic pointer of the drag-and-drop test that runs on it
    xvfb xauth x11-apps imagemagick libxtst-dev
    # the start-up benchmark's watcher of mapped windows
    libx11-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale the tests read and write numbers under, besides the C locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    echo "Generating the locale de_DE.UTF-8"
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
