#!/usr/bin/env bash
# `make web`: the browser build. Installs what is missing (Debian 12), builds the libraries
# for WebAssembly into a cached prefix when it is missing or its recipe changed, then builds
# the game into build-web/page (index.html, chomp-arena.js/.wasm/.data) and the headless
# node module build-web/chomp-arena-node.js.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
packages="emscripten dpkg-dev tcl cmake ninja-build make pkg-config patch fonts-dejavu-core
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends $missing
fi

source web/env.sh
mkdir -p "$WEB_CACHE"
if [ ! -d "$EM_CACHE" ]; then
    echo "web: a writable copy of the compiler's library cache in $EM_CACHE"
    rm -rf "$EM_CACHE.tmp"
    cp -r /usr/share/emscripten/cache "$EM_CACHE.tmp"
    mv "$EM_CACHE.tmp" "$EM_CACHE"
fi
if [ ! -f "$WEB_PREFIX/.complete" ]; then
    echo "web: building the libraries into $WEB_PREFIX (once per recipe)"
    start=$(date +%s)
    JOBS=$jobs bash web/deps/build-prefix.sh "$WEB_PREFIX"
    touch "$WEB_PREFIX/.complete"
    echo "web: libraries built in $(( $(date +%s) - start )) s"
fi

start=$(date +%s)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCHOMP_WEB_PREFIX="$WEB_PREFIX" >/dev/null
cmake --build build-web -j "$jobs"
echo "web: game built in $(( $(date +%s) - start )) s; serve build-web/page (make web-serve)"
