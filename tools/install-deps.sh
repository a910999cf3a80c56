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
  # the sound tests' recorder (their own sound server: below)
  pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  # to look at the program as a person does: a window manager, clicks, screenshots, the launcher check
  openbox xdotool imagemagick desktop-file-utils
  # the measurements' clicks through the display server and their watch on its drawing
  libxcb-damage0-dev libxcb-xtest0-dev
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The sound tests start a PulseAudio server of their own. A desktop whose sound server is
# PipeWire's keeps it: installing pulseaudio would remove pipewire-audio, so there the sound
# tests say that pulseaudio is missing.
if installed pipewire-audio; then
  installed pulseaudio || echo "pipewire-audio is installed: pulseaudio, for the sound tests, is left out"
else
  packages+=(pulseaudio)
fi

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
