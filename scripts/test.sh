#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the real-window ones in Xvfb); then
# builds everything again with the address and undefined-behaviour sanitizers in a second folder
# and runs the whole suite there too, failing on the first report of either (leaks included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# The lesson as one web page, whose tests (label web) run in headless Chromium with the rest.
bash scripts/web.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j2

# The fuzz targets themselves, built with clang's libFuzzer, over their checked-in corpora.
bash scripts/fuzz.sh --replay

# The sanitizer pass. TAVO_SKIP_SANITIZE=1 leaves it out for a quick local run.
if [ "${TAVO_SKIP_SANITIZE:-0}" != 1 ]; then
  san=${SANITIZE_BUILD_DIR:-build-sanitize}
  BUILD_DIR="$san" bash scripts/build.sh -DTAVO_SANITIZE=ON -DTAVO_BENCH=OFF
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=1:check_initialization_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  # A package built from the sanitizer build is nothing we ship, and the page is built only from
  # the plain build: its browser tests ran above.
  ctest --test-dir "$san" --output-on-failure -j2 --timeout 900 -E '^Packaging\.InstalledPackageRuns$' -LE web
fi
