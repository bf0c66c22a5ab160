#!/usr/bin/env bash
# Builds the libraries the web build links, with Debian's emscripten, from Debian's source packages
# (emscripten's own ports need a writable cache, which Debian's frozen one is not).
#
# Everything goes into one cache folder outside the source tree, kept between runs:
#   ${BARBER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/barber-web}/
#     sources/   unpacked source packages, one folder per package and version
#     build/     build folders
#     prefix/    headers, static libraries, pkg-config and CMake files the game's web build uses
#     stamps/    one file per library holding the hash of the recipe it was built with
# A library is rebuilt when its recipe changes: its build function below, its source version, the
# shared flags, the compiler's version or the recipe of a library it links.
#
# Prints the prefix on its last line. Needs the packages of `scripts/install-deps.sh web`.
set -euo pipefail

cache="${BARBER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/barber-web}"
prefix="$cache/prefix"
jobs=$(nproc 2>/dev/null || echo 2)
# Debian's emcc runs its JavaScript tools with the system node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs
# Optimised and without threads: the page runs on the browser's main thread.
export CFLAGS="-O2" CXXFLAGS="-O2"
cmake_common=(
  -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)
shared_recipe="$(emcc --version | head -n1) ${CFLAGS} ${cmake_common[*]}"

mkdir -p "$cache/sources" "$cache/build" "$prefix/lib/pkgconfig" "$cache/stamps"
log() { echo "web-deps: $*" >&2; }

# ---- Sources

# Debian's source packages need a deb-src entry; scripts/install-deps.sh web adds one.
# Newest version first; a version whose files the mirror no longer has is skipped.
source_versions() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru; }

# Sets `src` to the unpacked source folder of package $1 (unpacking it once) and `version`. A
# version the mirror no longer has (security updates are sometimes listed before their files
# arrive) is passed over for the next older one; the reasons are shown only if none can be had.
fetch_source() {
  local package="$1" v failures=""
  for v in $(source_versions "$package"); do
    local dir="$cache/sources/$package-$v"
    if [ -f "$dir/.unpacked" ]; then
      src="$dir" version="$v"
      return 0
    fi
    local scratch
    scratch="$(mktemp -d "$cache/sources/.fetch.XXXXXX")"
    if (cd "$scratch" && apt-get source -q "$package=$v" >"$scratch.log" 2>&1); then
      rm -rf "$dir"
      mv "$(find "$scratch" -mindepth 1 -maxdepth 1 -type d | head -n1)" "$dir"
      rm -rf "$scratch" "$scratch.log"
      touch "$dir/.unpacked"
      src="$dir" version="$v"
      return 0
    fi
    failures+="$package $v: $(grep -m1 '^E:' "$scratch.log" || tail -n1 "$scratch.log")"$'\n'
    rm -rf "$scratch" "$scratch.log"
  done
  log "no source of '$package' could be fetched:"
  printf '%s' "$failures" >&2
  log "is there a deb-src entry? Run: bash scripts/install-deps.sh web"
  exit 1
}

# ---- Recipes: each builds one library from ${src} into ${prefix}, in the folder ${build}.

cmake_build() {
  emcmake cmake -S "$src" -B "$build" "${cmake_common[@]}" "$@" >"$build.log" 2>&1 || {
    tail -n 30 "$build.log" >&2
    return 1
  }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 && cmake --install "$build" >>"$build.log" 2>&1 || {
    tail -n 30 "$build.log" >&2
    return 1
  }
}

# write_pc NAME VERSION LIBRARY REQUIRES: a pkg-config file for a library whose build installs none
# (SDL's satellites write theirs only for shared builds). REQUIRES lists the modules it links.
write_pc() {
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: %s\nDescription: %s\nVersion: %s\nRequires: sdl2\nRequires.private: %s\nLibs: -L${libdir} -l%s\nCflags: -I${includedir}/SDL2\n' \
    "$prefix" "$1" "$1" "$2" "$4" "$3" >"$prefix/lib/pkgconfig/$1.pc"
}
upstream_version() { local v="${version#*:}"; echo "${v%%[+-]*}"; }

# zlib's CMake wants a file that Debian's tarball leaves out, so its sources are compiled directly.
build_zlib() {
  mkdir -p "$build"
  local files=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees
    uncompr zutil)
  local f
  for f in "${files[@]}"; do emcc $CFLAGS -DHAVE_UNISTD_H -c "$src/$f.c" -o "$build/$f.o"; done
  rm -f "$prefix/lib/libz.a"
  emar rcs "$prefix/lib/libz.a" "$build"/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  local zversion
  zversion="$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib compression library\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
    "$prefix" "$zversion" >"$prefix/lib/pkgconfig/zlib.pc"
}

build_libpng() {
  cmake_build -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_freetype() {
  cmake_build -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# Debian's sqlite3 source has no amalgamation: it is generated natively (needs tclsh), then compiled.
build_sqlite3() {
  mkdir -p "$build"
  if [ ! -f "$build/sqlite3.c" ]; then
    (cd "$build" && "$src/configure" >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) || {
      tail -n 30 "$build/configure.log" "$build/make.log" >&2
      return 1
    }
  fi
  # One thread, no extension loading: the page has neither.
  emcc $CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$build/sqlite3.h" "$prefix/include/"
  local sversion
  sversion="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$build/sqlite3.h")"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: SQLite\nDescription: SQL database engine\nVersion: %s\nLibs: -L${libdir} -lsqlite3\nCflags: -I${includedir}\n' \
    "$prefix" "$sversion" >"$prefix/lib/pkgconfig/sqlite3.pc"
}

build_libsdl2() {
  cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

build_libsdl2_image() {
  cmake_build -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  write_pc SDL2_image "$(upstream_version)" SDL2_image "libpng16 zlib"
}

build_libsdl2_ttf() {
  cmake_build -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  write_pc SDL2_ttf "$(upstream_version)" SDL2_ttf "freetype2"
}

# WAVE and Ogg Vorbis (stb_vorbis, inside SDL_mixer's source): what the game's clips may be.
build_libsdl2_mixer() {
  cmake_build -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  write_pc SDL2_mixer "$(upstream_version)" SDL2_mixer ""
}

build_box2d() {
  cmake_build -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_fmtlib() {
  cmake_build -DFMT_TEST=OFF -DFMT_DOC=OFF
}

# The barbershop's models are OBJ files; tinyobjloader is one source file with a CMake build.
build_tinyobjloader() {
  cmake_build -DTINYOBJLOADER_BUILD_TEST_LOADER=OFF -DTINYOBJLOADER_BUILD_OBJ_STICHER=OFF
}

# GoogleTest from Debian's googletest package (its source is installed in /usr/src), for the unit
# tests that run under node.
build_googletest() {
  cmake_build -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON
}

# Header-only libraries: Debian's headers and CMake files, copied so the web build never puts the
# host's /usr/include on its include path. Copied with their times, so a copy made again (after
# an upgrade of the package, say) recompiles only what the headers' changes touch.
build_nlohmann_json() {
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/share/cmake"
  cp -a /usr/include/nlohmann "$prefix/include/"
  cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

build_glm() {
  rm -rf "$prefix/include/glm" "$prefix/share/cmake/glm"
  mkdir -p "$prefix/share/cmake"
  cp -a /usr/include/glm "$prefix/include/"
  cp -a /usr/share/cmake/glm "$prefix/share/cmake/"
}

# ---- Driver

declare -A built_hash
# build LIBRARY PACKAGE [DEPENDENCIES...]: PACKAGE is a Debian source package, or "installed:PKG"
# for an installed package (googletest puts its source under /usr/src; the header-only ones
# are copied from where they are installed).
build() {
  local name="$1" package="$2"
  shift 2
  local recipe
  recipe="$(declare -f "build_${name//-/_}" cmake_build write_pc) $shared_recipe"
  if [[ "$package" == installed:* ]]; then
    src="/usr/src/${package#installed:}"
    version="$(dpkg-query -W -f='${Version}' "${package#installed:}")"
  else
    fetch_source "$package"
  fi
  local dep
  for dep in "$@"; do recipe+=" ${built_hash[$dep]}"; done
  local hash
  hash="$(printf '%s %s %s' "$package" "$version" "$recipe" | sha256sum | cut -c1-16)"
  built_hash[$name]="$hash"
  if [ "$(cat "$cache/stamps/$name" 2>/dev/null)" = "$hash" ]; then
    log "$name $version: up to date"
    return 0
  fi
  log "$name $version: building"
  local started=$SECONDS
  build="$cache/build/$name"
  rm -rf "$build"
  mkdir -p "$prefix/include"
  "build_${name//-/_}"
  echo "$hash" >"$cache/stamps/$name"
  log "$name: built in $((SECONDS - started)) s"
}

build zlib zlib
build libpng libpng1.6 zlib
build freetype freetype zlib
build sqlite3 sqlite3
build libsdl2 libsdl2
build libsdl2-image libsdl2-image libsdl2 libpng zlib
build libsdl2-ttf libsdl2-ttf libsdl2 freetype
build libsdl2-mixer libsdl2-mixer libsdl2
build box2d box2d
build fmtlib fmtlib
build tinyobjloader tinyobjloader
build googletest installed:googletest
build nlohmann-json installed:nlohmann-json3-dev
build glm installed:libglm-dev
echo "$prefix"
