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
  # the install test's launch of the launcher
  libglib2.0-bin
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

# Said whole, so whoever may install packages can run it as it stands.
command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
tellRoot() {
  echo "Quillon needs packages that are not installed: ${missing[*]}" >&2
  echo "$1: as root (su -), run this, then run Quillon's command again:" >&2
  echo "  $command" >&2
  exit 1
}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo > /dev/null || tellRoot "There is no sudo here"
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
{ "${sudo_cmd[@]}" apt-get update -qq && "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
  || { [ ${#sudo_cmd[@]} -gt 0 ] && tellRoot "They could not be installed through sudo"; exit 1; }
