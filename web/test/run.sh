#!/usr/bin/env bash
# The browser tests: the built page in Debian's headless Chromium, driven by puppeteer-core
# (from npm, pinned by web/package-lock.json; no browser download), and the same-seed
# replay of the node build against the native one.
#   web/test/run.sh [NATIVE-BINARY]     (after `make web`; default build-test/chomp-arena)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build-test/chomp-arena}

fail() { echo "web tests: $*" >&2; exit 1; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
# Debian's node comes without npm (a package of its own); chromium is the browser driven.
missing=""
command -v npm >/dev/null || missing="$missing npm"
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing="$missing chromium"
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends $missing
fi
major=$(node -p 'process.versions.node.split(".")[0]')
[ "$major" -ge 18 ] || fail "node 18 or newer is needed (found $(node --version))"
[ -x "$native" ] || fail "no native build at $native (make test builds it)"
[ -f build-web/test-page/chomp-arena.wasm ] && [ -f build-web/chomp-arena-node.js ] ||
    fail "no browser build in build-web (make web builds it)"
if [ ! -d web/node_modules/puppeteer-core ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    # puppeteer-core never downloads a browser; the lock file pins every package.
    (cd web && npm ci --no-audit --no-fund) || fail "npm ci in web/ failed (is the npm registry reachable?)"
fi

export CHOMP_NATIVE="$PWD/$native"
# One file at a time (each opens its own browser), on every node from 18 on.
failed=""
for file in web/test/*.test.mjs; do
    echo "== $file"
    node --test "$file" || failed="$failed $file"
done
[ -z "$failed" ] || fail "failed:$failed"
echo "web tests: all passed"
