#!/usr/bin/env bash
# Fails when a source file includes code from above its own layer, or from beside it where
# the layers do not allow that. Folders, lowest first: a folder may include its own code
# and the folders below it. Inside app/ and platform/ the subfolders have layers of their
# own (same rule); subfolders on one level may not include each other.
#   check-layers.sh SRC_DIR    checks a source tree
#   check-layers.sh --self-test  proves the check catches what it should
set -euo pipefail

check() {
  (cd "$1" && grep -rHn --include='*.h' --include='*.cpp' '^#include "' .) | awk -F: '
  function unit(p,   a, n) {
    n = split(p, a, "/")
    if ((a[1] == "app" || a[1] == "platform") && n > 2) return a[1] "/" a[2]
    return a[1]
  }
  function top(u) { sub(/\/.*/, "", u); return u }
  BEGIN {
    n = split("engine platform core player world ui services app", order, " ")
    for (i = 1; i <= n; i++) rank[order[i]] = i
    sub_["platform/host"] = 0; sub_["platform/files"] = 1; sub_["platform/device"] = 2; sub_["platform/audio"] = 2
    sub_["platform/packages"] = 3; sub_["platform/services"] = 3
    sub_["app/content"] = 1; sub_["app/data"] = 2; sub_["app/scene"] = 3
    sub_["app/autoplay"] = 4; sub_["app/qa"] = 4; sub_["app/shell"] = 5; sub_["app/simulate"] = 6
    bad = 0
  }
  {
    file = substr($1, 3); inc = $0
    sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    if (file !~ /\//) next                      # main.cpp sees everything
    from = unit(file); to = unit(inc); ft = top(from); tt = top(to)
    if (!(tt in rank)) next                     # not one of ours
    why = ""
    if (rank[tt] > rank[ft]) why = tt " is above " ft
    else if (ft == tt && from != to && (ft == "app" || ft == "platform")) {
      if (!(from in sub_)) why = from " has no layer"
      else if (!(to in sub_)) why = to " has no layer"
      else if (sub_[to] >= sub_[from]) why = to " is not below " from
    }
    if (why != "") { printf "%s:%s: includes %s (%s)\n", file, $2, inc, why; bad = 1 }
  }
  END { exit bad }'
}

self_test() {
  local dir
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' RETURN
  mkdir -p "$dir"/{engine,core,ui,app/data,app/qa,app/scene,platform/audio}
  printf '#include "core/A.h"\n' >"$dir/core/B.cpp"
  printf '#include "engine/A.h"\n#include "app/data/D.h"\n' >"$dir/app/qa/Q.cpp"
  check "$dir" >/dev/null || { echo "self-test: a sound tree was refused"; return 1; }
  local cases=('engine/E.cpp:#include "core/A.h"'
               'core/C.cpp:#include "ui/U.h"'
               'app/data/D.cpp:#include "app/scene/S.h"'
               'app/qa/Q2.cpp:#include "app/autoplay/P.h"'
               'app/scene/S2.cpp:#include "app/Flat.h"'
               'platform/audio/A.cpp:#include "platform/device/X.h"')
  local c file
  for c in "${cases[@]}"; do
    file=${c%%:*}
    printf '%s\n' "${c#*:}" >"$dir/$file"
    if check "$dir" >/dev/null; then echo "self-test: not caught: $c"; return 1; fi
    rm "$dir/$file"
  done
  echo "self-test: ${#cases[@]} faults caught"
}

case "${1:-}" in
  --self-test) self_test ;;
  "") echo "usage: $0 SRC_DIR | --self-test" >&2; exit 2 ;;
  *) check "$1" && echo "includes point down the layers" ;;
esac
