#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need,
# printing what it installs; does nothing when all are present.
set -euo pipefail
pkgs=(
  cmake ninja-build g++ clang pkg-config ccache
  libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev libopenal1
  libgl-dev libegl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  libgtest-dev libgmock-dev libclang-rt-14-dev
  xvfb xauth xdotool x11-apps imagemagick libxtst-dev sox python3
  fonts-dejavu-core fonts-dejavu-extra fonts-bebas-neue fonts-league-spartan
)
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
