#!/usr/bin/env bash
# Installs the Debian packages of the named groups that are missing (apt-get, sudo when not root).
#
#   bash scripts/setup.sh GROUP...      GROUP: run, test, web, bench (default: test)
#
# run:   building the program and running it
# test:  run, plus every test, the fuzz targets, the package checks and the web page with its tests
# web:   run, plus the web page's compiler, its JPEG decoder, and the browsers its tests drive:
#        Chromium and Firefox ESR with the driver tests/web/package-lock.json pins (npm ci),
#        WebKitGTK's MiniBrowser through its WebDriver under Xvfb
# bench: run, plus the benchmarks, the real-window tools and the Qt peer of the side-by-side
#        measurement
set -euo pipefail

build_and_run=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libcairo2-dev libpango1.0-dev libharfbuzz-dev libfontconfig-dev libjpeg62-turbo-dev
  fonts-liberation2 fonts-noto-cjk fonts-dejavu-core
  fp-utils
)
suites=(libgtest-dev libbenchmark-dev)
real_windows=(xvfb xdotool x11-utils imagemagick)
test_only=(
  clang libclang-rt-14-dev
  xfonts-base pango1.0-tools libxfixes-dev
  openbox xchm
  desktop-file-utils appstream dpkg-dev file
)
web_page=(emscripten binaryen node-acorn libstb-dev nodejs npm chromium firefox-esr webkit2gtk-driver xvfb)
peer=(qt6-base-dev)

[ $# -gt 0 ] || set -- test
pkgs=()
web_tests=0
for group in "$@"; do
  case "$group" in
    run) pkgs+=("${build_and_run[@]}") ;;
    test) pkgs+=("${build_and_run[@]}" "${suites[@]}" "${real_windows[@]}" "${test_only[@]}" "${web_page[@]}"); web_tests=1 ;;
    web) pkgs+=("${build_and_run[@]}" "${web_page[@]}"); web_tests=1 ;;
    bench) pkgs+=("${build_and_run[@]}" "${suites[@]}" "${real_windows[@]}" "${peer[@]}") ;;
    *) echo "unknown package group: $group (run, test, web, bench)" >&2; exit 2 ;;
  esac
done

# Node.js runs emscripten's tools and the browser tests; any install of it will do, so these
# packages count as present where their command is.
declare -A command_of=([nodejs]=node [npm]=npm)

missing=()
for p in $(printf '%s\n' "${pkgs[@]}" | sort -u); do
  command -v "${command_of[$p]:-}" >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver, at the version tests/web/package-lock.json pins.
driver="$(dirname "$0")/../tests/web"
if [ "$web_tests" = 1 ] && [ ! -d "$driver/node_modules/puppeteer-core" ]; then
  (cd "$driver" && npm ci --no-audit --no-fund)
fi
