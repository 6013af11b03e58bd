#!/usr/bin/env bash
# Installs whatever Debian packages the build, the program and the tests need and are missing.
set -euo pipefail
pkgs=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libcairo2-dev libpango1.0-dev libharfbuzz-dev libfontconfig-dev libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-noto-cjk fonts-dejavu-core
  fp-utils
  xvfb xdotool x11-utils imagemagick xfonts-base pango1.0-tools
  openbox xchm
  desktop-file-utils appstream dpkg-dev file
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
