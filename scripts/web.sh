#!/usr/bin/env bash
# Builds the lesson as one web page, build/web/tavo.html (or $WEB_BUILD_DIR/tavo.html): installs
# what is missing, builds the page's inputs in the desktop build, build/ (or $BUILD_DIR), then
# compiles the program with emscripten and writes the page with everything inline.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${BUILD_DIR:-build}
web=${WEB_BUILD_DIR:-$native/web}

bash scripts/setup.sh web

# The desktop build gives the page its data folder, the embedded pictures' source, the baked text
# and the list of the sources it compiles. A folder configured before keeps its settings; a new
# one is configured for the program alone.
if [ -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" >/dev/null
else
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTAVO_BENCH=OFF >/dev/null
fi
cmake --build "$native" -j"$(nproc)" --target tavo_data tavo_icons assets baked_text

# emscripten's optimizer needs acorn, which Debian keeps outside Node's own search path.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B "$web" -DCMAKE_BUILD_TYPE=Release -DNATIVE_BUILD="$(realpath "$native")" >/dev/null
cmake --build "$web" -j"$(nproc)"
echo "web.sh: $(realpath "$web/tavo.html") ($(stat -c %s "$web/tavo.html") bytes)"
