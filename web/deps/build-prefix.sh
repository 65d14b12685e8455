#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's own sources into one prefix.
#   web/deps/build-prefix.sh PREFIX
# Sources come from the archive with `apt-get source --download-only` (a deb-src line is
# added when the machine has none). Only the upstream tarballs are used; the one change
# of ours is the cairo patch beside this script. The caller decides when to rebuild
# (web/env.sh keys PREFIX by a hash of this folder).
set -euo pipefail

prefix=${1:?usage: build-prefix.sh PREFIX}
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}
source "$here/../env.sh"  # the compiler's environment
work="$prefix.work"
rm -rf "$prefix" "$work"
mkdir -p "$work/src" "$work/build" "$prefix/include" "$prefix/lib"
# The compiler cache wrapper gains nothing on one-off builds and confuses configure scripts.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER

step() { printf '\n== web deps: %s (%s)\n' "$1" "$(date +%T)"; }

# --- sources -------------------------------------------------------------------------------
have_deb_src() {
    grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if ! have_deb_src; then
    step "adding Debian's source archive to apt"
    as_root tee /etc/apt/sources.list.d/chomp-arena-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    as_root apt-get update -q
fi

# One upstream tarball per source package, unpacked under src/NAME. A missing Debian diff
# does not matter (it has been seen missing on a mirror): the upstream tarball is enough.
fetch() {
    local pkg=$1 name=$2
    (cd "$work/src" && apt-get source -q --download-only "$pkg" >"$pkg.fetch.log" 2>&1) || true
    local tarball
    tarball=$(ls "$work/src/${pkg}_"*.orig.tar.* 2>/dev/null | grep -v '\.asc$' \
        | grep -v -- '-ft2\|orig-' | head -n 1) || true
    if [ -z "$tarball" ]; then
        cat "$work/src/$pkg.fetch.log" >&2
        echo "web deps: no upstream source for $pkg" >&2
        exit 1
    fi
    mkdir -p "$work/src/$name"
    tar -xf "$tarball" -C "$work/src/$name" --strip-components=1
}
step "fetching sources"
fetch libsdl2 sdl2
fetch freetype freetype
fetch libsdl2-ttf sdl2-ttf
fetch libsdl2-mixer sdl2-mixer
fetch libsdl2-image sdl2-image
fetch box2d box2d
fetch pixman pixman
fetch cairo cairo
fetch sqlite3 sqlite

export CFLAGS="-O2" CXXFLAGS="-O2"
cmake_build() {
    local name=$1; shift
    step "$name"
    emcmake cmake -S "$work/src/$name" -B "$work/build/$name" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build/$name.configure.log" 2>&1 \
        || { cat "$work/build/$name.configure.log"; exit 1; }
    cmake --build "$work/build/$name" -j "$jobs"
    cmake --install "$work/build/$name" >/dev/null
}

# --- SDL and its helpers -------------------------------------------------------------------
cmake_build sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# The game plays synthesized chunks only: no codec is needed.
cmake_build sdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_build sdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# --- cairo on pixman (image surfaces and FreeType text only) -------------------------------
# emconfigure points pkg-config at the compiler's own folders plus this one.
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# NAME SUBDIR CONFIGURE-ARGS...: only SUBDIR is made (the libraries; their test programs
# want threads).
autotools_build() {
    local name=$1 subdir=$2; shift 2
    step "$name"
    (cd "$work/src/$name" && emconfigure ./configure --host=wasm32-unknown-emscripten \
        --prefix="$prefix" --enable-static --disable-shared "$@" \
        >"$work/build/$name.configure.log" 2>&1) \
        || { tail -n 60 "$work/build/$name.configure.log"; exit 1; }
    emmake make -C "$work/src/$name/$subdir" -j "$jobs" >"$work/build/$name.make.log" 2>&1 \
        || { tail -n 60 "$work/build/$name.make.log"; exit 1; }
}
autotools_build pixman pixman --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 \
    --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt \
    --disable-mips-dspr2 --disable-gtk --disable-libpng --disable-timers
make -C "$work/src/pixman/pixman" install >/dev/null
make -C "$work/src/pixman" install-pkgconfigDATA >/dev/null

# cairo's own config.sub predates wasm; pixman's knows it.
cp "$work/src/pixman/config.sub" "$work/src/cairo/build/config.sub" 2>/dev/null \
    || cp "$work/src/pixman/config.sub" "$work/src/cairo/config.sub"
patch -d "$work/src/cairo" -p1 <"$here/cairo-spline-callbacks.patch"
# No threads in the page: cairo's locks become no-ops.
CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no \
autotools_build cairo src --enable-ft --disable-fc --disable-xlib --disable-xcb --disable-xlib-xrender \
    --disable-png --disable-pdf --disable-ps --disable-svg --disable-script \
    --disable-interpreter --disable-trace --disable-gobject --disable-valgrind \
    --disable-full-testing --disable-egl --disable-glx --disable-wgl --disable-quartz \
    --disable-win32 --disable-directfb --disable-tee --disable-symbol-lookup --without-x
make -C "$work/src/cairo/src" install >/dev/null
make -C "$work/src/cairo" install-pkgconfigDATA >/dev/null 2>&1 || true

# --- SQLite: the amalgamation is made by the host (tclsh), compiled by emcc ----------------
step "sqlite"
mkdir -p "$work/build/sqlite"
(cd "$work/build/sqlite" && "$work/src/sqlite/configure" >configure.log 2>&1 \
    && make sqlite3.c >make.log 2>&1) || { tail -n 40 "$work/build/sqlite/make.log"; exit 1; }
emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_ENABLE_COLUMN_METADATA \
    -c "$work/build/sqlite/sqlite3.c" -o "$work/build/sqlite/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/build/sqlite/sqlite3.o"
cp "$work/build/sqlite/sqlite3.h" "$work/build/sqlite/sqlite3ext.h" "$prefix/include/"

# --- header-only libraries: the Debian packages the native build installs ------------------
step "header-only libraries"
for dir in nlohmann spdlog fmt CLI; do
    cp -r "/usr/include/$dir" "$prefix/include/"
done

rm -rf "$work"
step "done: $(du -sh "$prefix" | cut -f1) in $prefix"
