#!/usr/bin/env bash
# Sets up, builds, starts the local fake service with demo data and runs the client against it
# on the Local environment. Arguments go to the client (e.g. --login alex.trainee:trainee-demo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
port=${FAKESERVICE_PORT:-8765}
fake="$build/tools/fakeservice/fakeservice"
if [ ! -x "$fake" ]; then
  echo "run.sh: $fake is missing; build the fakeservice target first" >&2
  exit 1
fi

echo "Demo sign-ins of the local service (http://127.0.0.1:$port):"
"$fake" --demo-accounts | sed 's/^/  /'
echo

"$fake" --port "$port" --demo &
fake_pid=$!
trap 'kill "$fake_pid" 2>/dev/null || true' EXIT

VXO_LOCAL_URL="http://127.0.0.1:$port" "$build/app/vxoclient" --environment Local "$@"
