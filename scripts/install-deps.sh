#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# As root it installs what is missing with apt-get; otherwise it prints the exact command and fails.
#
#   install-deps.sh            the desktop game and its tests
#   install-deps.sh fuzz       also clang and libFuzzer, for scripts/fuzz.sh (the tests do not need them)
#   install-deps.sh web        also the web build (scripts/web.sh): emscripten, and what building
#                              the libraries from Debian's source packages takes, with a deb-src entry
#   install-deps.sh web-test   also Debian's Chromium, for scripts/test-web.sh
set -euo pipefail

mode="${1:-desktop}"
case "$mode" in
  desktop | fuzz | web | web-test) ;;
  *)
    echo "usage: $0 [fuzz|web|web-test]" >&2
    exit 2
    ;;
esac

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libglm-dev libtinyobjloader-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-quicksand fonts-dejavu-core
  xvfb xauth
  sqlite3
)
if [ "$mode" = fuzz ]; then
  # libFuzzer's runtime comes with clang's compiler-rt.
  packages+=(clang libclang-rt-14-dev)
fi
if [ "$mode" = web ] || [ "$mode" = web-test ]; then
  # emscripten (the compiler, with node); dpkg-dev unpacks source packages; tcl generates SQLite's
  # single-file source; googletest's source builds the unit tests for node; brotli and gzip
  # measure what a player downloads.
  packages+=(emscripten nodejs dpkg-dev tcl googletest brotli gzip)
fi
if [ "$mode" = web-test ]; then
  # The browser the page is tested in (driven by playwright-core from npm, never a downloaded one).
  packages+=(chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm comes with some builds of nodejs and as a package of its own with Debian's.
if [ "$mode" = web-test ] && ! command -v npm >/dev/null; then missing+=(npm); fi

# The web build compiles Debian's source packages, which apt finds only with a deb-src entry: one
# is added beside the system's own entries, for the same mirrors and suites.
deb_src_file=/etc/apt/sources.list.d/barber-deb-src
need_deb_src=false
if { [ "$mode" = web ] || [ "$mode" = web-test ]; } && ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  need_deb_src=true
fi

if [ ${#missing[@]} -eq 0 ] && ! $need_deb_src; then
  exit 0
fi

write_deb_src() {
  # deb822 entries: every stanza of type deb again as deb-src. One-line entries likewise.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && [ "$f" != "$deb_src_file.sources" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && !/deb-src/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done >"$deb_src_file.sources"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$deb_src_file.list"
  fi
}

if [ "$(id -u)" -ne 0 ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  fi
  if $need_deb_src; then
    echo "apt has no deb-src entry, which the web build needs to fetch Debian's source packages." >&2
    echo "Add one for the system's own mirrors (and install what is missing) with:" >&2
    echo "  sudo bash $0 $mode" >&2
  fi
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if $need_deb_src; then
  write_deb_src
  echo "install-deps: added deb-src entries in $deb_src_file.*" >&2
fi
apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
