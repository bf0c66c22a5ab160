#!/usr/bin/env bash
# Installs what is missing, builds the debug preset (AddressSanitizer, UBSan) and runs every test,
# then builds the web version and runs its tests (scripts/test-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset debug -j "$jobs"
# The browser build and its tests: the unit tests under node, the game in headless Chromium.
bash scripts/test-web.sh
