#!/usr/bin/env bash
# Installs the Debian packages Quillon builds, runs and tests with, where they are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgl-dev libxlsxwriter-dev libzstd-dev libxcb1-dev unzip
  fonts-liberation2 fonts-noto-color-emoji
  # the voices (English, French) and the effects, made at build time
  festival festvox-us-slt-hts espeak-ng sox
  # the sound tests' own sound server, and its recorder
  pulseaudio pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  # to look at the program as a person does: a window manager, clicks, screenshots, the launcher check
  openbox xdotool imagemagick desktop-file-utils
  # the measurements' clicks through the display server and their watch on its drawing
  libxcb-damage0-dev libxcb-xtest0-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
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
