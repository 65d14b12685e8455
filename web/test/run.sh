#!/usr/bin/env bash
# The browser tests: the built page in Debian's headless Chromium, driven by puppeteer-core
# (from npm, pinned by web/package-lock.json; no browser download), and the same-seed
# replay of the node build against the native one.
#   web/test/run.sh [NATIVE-BINARY]     (after `make web`; default build-test/chomp-arena)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build-test/chomp-arena}

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
    echo "Installing: chromium"
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends chromium
fi
if [ ! -d web/node_modules/puppeteer-core ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund)
fi

export CHOMP_NATIVE="$PWD/$native"
exec node --test --test-concurrency=1 web/test/*.test.mjs
