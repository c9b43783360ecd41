#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   setup.sh [--game] [PACKAGE...]
# With --game only those the game needs to build and play; otherwise those
# the tests and the benchmarks need as well.  PACKAGE... are added.
# As root it runs apt-get; otherwise it prints the one line to run and stops.
set -euo pipefail
game=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libfreetype-dev libharfbuzz-dev libsdl2-image-dev
      libsdl2-mixer-dev libfluidsynth-dev
      fonts-ipafont-gothic timgm6mb-soundfont)
tests=(libgtest-dev libgmock-dev libbenchmark-dev xvfb python3 valgrind)
pkgs=("${game[@]}")
if [ "${1:-}" = "--game" ]; then
  shift
else
  pkgs+=("${tests[@]}")
fi
pkgs+=("$@")
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
