#!/usr/bin/env bash
# Configures (once) and builds into build/. Incremental on later runs; uses ccache when installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Paths relative to the checkout, so several checkouts of the project share one cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  # Optimised without debug information by default: with it a full build takes about four
  # times the disk (several GB). BUILD_TYPE=RelWithDebInfo or Debug gives a debuggable build.
  type=${BUILD_TYPE:-Release}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "${launcher[@]}" >/dev/null
fi
# Bare names are targets: scripts/build.sh TrainingTests vxoclient
args=()
for a in "$@"; do
  case "$a" in -*) args+=("$a") ;; *) args+=(--target "$a") ;; esac
done
cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}" "${args[@]}"
