#!/usr/bin/env bash
# Installs the Debian packages of a set, printing what it installs; does
# nothing when all are present.
#   tools/deps.sh play   building and running the game (make play)
#   tools/deps.sh test   the same and what the tests, fuzzers and benchmarks
#                        need on top (make test, make bench)
#   tools/deps.sh --list SET   prints the set's packages, one a line
set -euo pipefail

# Building the game and its data folder (the fonts the asset generator
# draws from) and running it: SDL2, OpenGL, OpenAL.
play=(
  cmake ninja-build g++
  libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev libopenal1
  libgl-dev libegl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  fonts-dejavu-extra fonts-bebas-neue fonts-league-spartan
)
# The tests on top: GoogleTest, clang and its libFuzzer runtime, the X
# server and the tools that drive and photograph the real game, the fonts
# the font tests draw with, ccache for the rebuilds.
test=(
  "${play[@]}"
  clang libclang-rt-14-dev ccache pkg-config
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-apps imagemagick libxtst-dev sox python3
  fonts-dejavu-core
)

list=0
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi
case "${1:-}" in
  play) pkgs=("${play[@]}") ;;
  test) pkgs=("${test[@]}") ;;
  *) echo "usage: tools/deps.sh [--list] play|test" >&2; exit 2 ;;
esac
if [ $list -eq 1 ]; then
  printf '%s\n' "${pkgs[@]}"
  exit 0
fi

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
