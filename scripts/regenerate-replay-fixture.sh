#!/usr/bin/env bash
# Makes the committed recording of a full level and its outcome again, after a content or game
# change that is meant to change them: builds the debug preset, records
# tests/data/full_level.input.txt into tests/data/full_level.rec, writes what that
# session left (saved record, analytics lines, last picture's checksum) into
# tests/data/full_level.outcome.json, and checks that the new recording replays to it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug > /dev/null
cmake --build --preset debug -j "$(nproc 2>/dev/null || echo 2)" --target barber test_app
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
BARBER_REGENERATE_REPLAY_FIXTURE=1 build/debug/tests/test_app --gtest_filter='CommittedReplay.*'
git status --short tests/data
