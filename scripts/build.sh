#!/usr/bin/env bash
# Configures and builds into build/ (or $BRIMLOCK_BUILD), laying out build/game/:
#   build.sh [--game] [CMAKE_OPTION...]
# With --game only the game and its program folder (data, pictures, tunes)
# are built, and the tests are configured only when GoogleTest is installed;
# otherwise everything is built: the game, the tests and the benchmarks.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLOCK_BUILD:-$here/build}
targets=()
only=OFF
if [ "${1:-}" = "--game" ]; then
  shift
  targets=(--target brimlock gamedata brimlock_media)
  dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q 'install ok installed' || only=ON
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=${BRIMLOCK_BUILD_TYPE:-RelWithDebInfo} -DBRIMLOCK_GAME_ONLY=$only "$@" >/dev/null
cmake --build "$build" -j"${BRIMLOCK_JOBS:-$(nproc)}" "${targets[@]}"
