#!/usr/bin/env bash
# Installs what building and running the program needs and is missing, builds only the program,
# and starts the lesson. scripts/test.sh adds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --program
exec "${BUILD_DIR:-build}/tavo"
