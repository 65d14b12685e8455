# Sourced by the web build scripts: the toolchain's environment and the cache folders.
#   WEB_CACHE   where the writable compiler cache and the library prefixes live
#   WEB_PREFIX  the libraries built for WebAssembly, keyed by their recipe and the compiler
web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WEB_CACHE=${CHOMP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/chomp-arena-web}
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo none)
# Debian's compiler cache is read-only and frozen; emcc needs a writable copy.
export EM_CACHE="$WEB_CACHE/emcache-$emscripten_version"
# emcc's own scripts find acorn there with node 20.
export NODE_PATH=/usr/share/nodejs
recipe_hash=$( (cat "$web_root"/deps/*; echo "$emscripten_version") | sha256sum | cut -c1-16)
WEB_PREFIX="$WEB_CACHE/prefix-$recipe_hash"
export WEB_CACHE WEB_PREFIX
