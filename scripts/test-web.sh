#!/usr/bin/env bash
# Tests the web build: builds it with its unit tests (scripts/web.sh), runs the unit tests that can
# run under node, then drives Debian's headless Chromium against the page served on 127.0.0.1:
# the game starts, the autoplay player plays the first level (its last frame must match the
# desktop program's), the save survives a reload and a browser restart, a hidden page saves.
# The picture of the running game is written to docs/screenshots/web/autoplay.png.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

bash scripts/install-deps.sh web-test
bash scripts/web.sh --with-tests
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc 2>/dev/null || echo 2)

# ---- Unit tests under node. Left out, because node gives a program no way to do what they test,
# or the web's libraries answer differently by design:
#   test_app (label)     runs the desktop program as a child process (no processes in wasm);
#   SqliteStore.WrittenValuesSurviveTheWriterBeingKilled, StoreCrash.*, SaveCrashTest.*
#                        fork a writer and kill it at each change;
#   *SqliteStorePermissions.*   open the store as another user in a forked child;
#   CrashGuardTest.*     crash a forked child to see its signal handler keep the recording;
#   AudioTest.*          open the mixer on SDL's dummy audio driver, which needs a thread, and the
#                        web build has none (in a page SDL plays through Web Audio instead);
#   CommittedInterfaceArt.MatchesAFreshPaint   compares a fresh paint with the committed pictures
#                        byte for byte; they were painted with glibc's sin and cos, and
#                        emscripten's musl rounds a few results the other way;
#   CommittedSounds.MatchAFreshSynthesis   the same for the synthesised sounds (sin, exp, pow).
not_under_node='^(SqliteStore\.WrittenValuesSurviveTheWriterBeingKilled|StoreCrash\..*|SaveCrashTest\..*|.*SqliteStorePermissions\..*|CrashGuardTest\..*|AudioTest\..*|CommittedInterfaceArt\.MatchesAFreshPaint|CommittedSounds\.MatchAFreshSynthesis)$'
echo "test-web: unit tests under node (not: label test_app, $not_under_node)"
# The fuzz targets' corpora run one at a time: their scratch folder is named after getpid(), which
# is 42 in every emscripten process (the others get a temporary folder per process instead, see
# cmake/web/node_environment.js).
(
  cd build/web
  ctest -j "$jobs" --output-on-failure --timeout 300 -LE '^test_app$' -E "$not_under_node|^fuzz_regressions\."
  ctest -j 1 --output-on-failure --timeout 300 -R '^fuzz_regressions\.'
)

# ---- The page in Chromium.
# The desktop program's last frame of the same autoplay run, for the page's to be compared with.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target barber
frames=200
native_dir="$(mktemp -d)"
trap 'rm -rf "$native_dir"' EXIT
./build/release/app/barber --headless --autoplay --frames "$frames" --width 540 --height 960 \
  --data-dir "$native_dir/data" --screenshot "$native_dir/last.png" >"$native_dir/run.log" 2>&1 || {
  cat "$native_dir/run.log" >&2
  exit 1
}

# playwright-core only: it drives the installed Chromium and downloads no browser.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
mkdir -p docs/screenshots/web
BARBER_WEB_DIR="$PWD/build/web/app" BARBER_AUTOPLAY_FRAMES="$frames" BARBER_NATIVE_PNG="$native_dir/last.png" \
  BARBER_SCREENSHOT="$PWD/docs/screenshots/web/autoplay.png" \
  node --test --test-reporter=spec tests/web/page.test.mjs

echo "test-web: all passed in $((SECONDS - started)) s"
