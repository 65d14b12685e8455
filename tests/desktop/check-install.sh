#!/bin/bash
# Installs the build into a scratch prefix and checks what a desktop needs: the
# launcher, the AppStream metainfo, the icon in every hicolor size (the size it says it
# is), and that both files pass their validators.
# usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
share=$prefix/share
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$prefix/bin/chomp-arena" ] || fail "no game binary"
desktop=$share/applications/com.chomparena.game.desktop
metainfo=$share/metainfo/com.chomparena.game.metainfo.xml
[ -f "$desktop" ] || fail "no desktop file"
[ -f "$metainfo" ] || fail "no metainfo"
for size in 16 24 32 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/chomp-arena.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  # A PNG's width and height are big-endian words at bytes 16 and 20.
  read -r w h <<< "$(od -An -tu4 --endian=big -j16 -N8 "$icon")"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x${h}"
done
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# No network here: the screenshots' addresses are checked once they are published.
appstreamcli validate --no-net "$metainfo" > /dev/null || fail "appstreamcli validate"
echo "1 passed, 0 failed"
