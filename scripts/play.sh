#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Without a display the
# game runs headless and says so. Arguments are passed to the program (see barber --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release -DBARBER_TESTS=OFF
cmake --build --preset release -j "$jobs" --target barber
exec ./build/release/app/barber "$@"
