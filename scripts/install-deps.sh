#!/usr/bin/env bash
# Installs the Debian 12 packages Mirovant needs to build, test and run; only what is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev libsodium-dev libcairo2-dev
  fonts-dejavu-core fonts-liberation
  xvfb xdotool x11-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
