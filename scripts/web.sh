#!/usr/bin/env bash
# Builds the game for the browser and prints how to serve it on this machine.
#
#   web.sh               the page: build/web/app/{index.html,barber.js,barber.wasm,barber.data}
#   web.sh --with-tests  also the unit test programs, for node (scripts/test-web.sh runs them)
#
# Installs what is missing (see install-deps.sh web) and builds the libraries once into a cache
# folder outside the source tree (see web-deps.sh); later runs reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."

with_tests=false
case "${1:-}" in
  "") ;;
  --with-tests) with_tests=true ;;
  *)
    echo "usage: $0 [--with-tests]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh web
prefix="$(bash scripts/web-deps.sh | tail -n1)"

# Debian's emcc runs its JavaScript tools with the system node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs
# Only the prefix's pkg-config files: the host's would put native libraries on the link line.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
jobs=$(nproc 2>/dev/null || echo 2)
build=build/web

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBARBER_SANITIZE=OFF -DBARBER_TESTS=ON \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >"$build.configure.log" 2>&1 || {
  tail -n 40 "$build.configure.log" >&2
  exit 1
}
if $with_tests; then
  cmake --build "$build" -j "$jobs"
else
  cmake --build "$build" -j "$jobs" --target barber
fi

page="$build/app"
size_line() {
  local file="$1" raw gz br
  raw=$(stat -c %s "$file")
  gz=$(gzip -9 -c "$file" | wc -c)
  br=$(brotli -q 11 -c "$file" | wc -c)
  printf '  %-12s %9d bytes raw, %9d gzip, %9d brotli\n' "$(basename "$file")" "$raw" "$gz" "$br"
}
echo
echo "The page is in $page:"
for f in "$page/index.html" "$page/barber.js" "$page/barber.wasm" "$page/barber.data"; do size_line "$f"; done
echo
echo "Serve it on this machine and open the address it prints:"
echo "  node scripts/serve-web.mjs $page 8000"
