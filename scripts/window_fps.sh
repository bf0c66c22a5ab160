#!/usr/bin/env bash
# Builds the release preset and prints the game's frame rate in a window on a virtual X display
# (Xvfb), as on a machine without a GPU.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target window_fps -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/window_fps "$@"
