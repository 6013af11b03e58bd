#!/usr/bin/env bash
# Builds the lesson as one web page, build/web/tavo.html (or $WEB_BUILD_DIR/tavo.html): installs
# what is missing, builds the desktop program's data and baked text in build/ (or $BUILD_DIR),
# then compiles the program with emscripten and writes the page with everything inline.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${BUILD_DIR:-build}
web=${WEB_BUILD_DIR:-$native/web}

bash scripts/setup.sh web
# Node.js runs emscripten's tools and the browser tests; any install of it will do.
missing=()
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver, at the version package-lock.json pins.
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund)
fi

# The baked text, the icon and the reference frames come from the native build.
if [ ! -f "$native/CMakeCache.txt" ]; then
  BUILD_DIR="$native" bash scripts/build.sh
else
  cmake -S . -B "$native" -DBUILD_TESTING=ON >/dev/null
fi
cmake --build "$native" -j"$(nproc)" --target tavo_data tavo_icons assets baked_text desktop_frames desktop_frames_stb

# emscripten's optimizer needs acorn, which Debian keeps outside Node's own search path.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B "$web" -DCMAKE_BUILD_TYPE=Release -DNATIVE_BUILD="$(realpath "$native")" >/dev/null
cmake --build "$web" -j"$(nproc)"
# The native build registers the browser tests once the page exists.
cmake "$native" >/dev/null
echo "web.sh: $(realpath "$web/tavo.html") ($(stat -c %s "$web/tavo.html") bytes)"
