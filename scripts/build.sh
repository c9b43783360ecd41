#!/usr/bin/env bash
# Configures and builds into build/ (or $BRIMLOCK_BUILD), laying out build/game/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLOCK_BUILD:-$here/build}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=${BRIMLOCK_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
