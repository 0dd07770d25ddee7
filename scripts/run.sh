#!/usr/bin/env bash
# Sets up, builds, starts the local fake service with demo data and runs the client against it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
port=${FAKESERVICE_PORT:-8765}
fake="$build/tools/fakeservice/fakeservice"
if [ -x "$fake" ]; then
  "$fake" --port "$port" --demo &
  fake_pid=$!
  trap 'kill $fake_pid 2>/dev/null || true' EXIT
fi
VXO_ENVIRONMENT=${VXO_ENVIRONMENT:-Local} "$build/app/vxoclient" "$@"
