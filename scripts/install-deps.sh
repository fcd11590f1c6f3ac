#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lumivue needs.
# Does nothing when all of them are present.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build make pkg-config clang-format
    # Qt 6 and its image-format and platform plugins
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins
    qt6-qpa-plugins libgl1-mesa-dev
    # media back ends
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-libav libfluidsynth-dev timgm6mb-soundfont
    # fallback still-image decoder
    libmagick++-6.q16-dev
    # the desktop's settings tool and its background settings (wallpaper)
    libglib2.0-bin gsettings-desktop-schemas
    # Japanese interface fonts
    fonts-noto-cjk fontconfig
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # the floor of the search benchmark
    findutils
    # a virtual display for looking at the program without a desktop, and the synthetic
    # pointer of the drag-and-drop test that runs on it
    xvfb xauth libxtst-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
