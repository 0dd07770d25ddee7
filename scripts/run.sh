#!/usr/bin/env bash
# Sets up, builds the client and the fake service (nothing else), starts the fake service with
# demo data and runs the client against it on the Local environment. Arguments go to the
# client (e.g. --login alex.trainee:trainee-demo). FAKESERVICE_PORT picks the port (8765).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
port=${FAKESERVICE_PORT:-8765}

if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "run.sh: FAKESERVICE_PORT=\"$port\" is not a port number (1-65535)" >&2
  exit 2
fi
port_in_use() {
  echo "run.sh: port $port on 127.0.0.1 is in use, so the fake service cannot listen there." >&2
  echo "run.sh: stop what holds it, or pick another port: FAKESERVICE_PORT=$((port % 65535 + 1)) $0" >&2
  exit 1
}
# Something already answers there: say so before minutes of building.
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then port_in_use; fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "run.sh: the client needs a display; on a machine without one: xvfb-run -a $0 $*" >&2
  exit 1
fi

"$root/scripts/setup.sh"
"$root/scripts/build.sh" vxoclient fakeservice
fake="$build/tools/fakeservice/fakeservice"
client="$build/app/vxoclient"
for exe in "$fake" "$client"; do
  if [ ! -x "$exe" ]; then
    echo "run.sh: $exe is missing after the build" >&2
    exit 1
  fi
done

echo "Demo sign-ins of the local service (http://127.0.0.1:$port):"
"$fake" --demo-accounts | sed 's/^/  /'
echo

fake_log=$(mktemp)
members=()
[ -n "${DEMO_MEMBERS:-}" ] && members=(--demo-members "$DEMO_MEMBERS")
"$fake" --port "$port" --demo "${members[@]}" >"$fake_log" 2>&1 &
fake_pid=$!
trap 'kill "$fake_pid" 2>/dev/null || true; rm -f "$fake_log"' EXIT
# Wait until it listens, or has ended (the port was taken meanwhile).
for _ in $(seq 100); do
  grep -q "listening" "$fake_log" && break
  kill -0 "$fake_pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "listening" "$fake_log"; then
  cat "$fake_log" >&2
  grep -q "cannot listen" "$fake_log" && port_in_use
  echo "run.sh: the fake service did not start" >&2
  exit 1
fi

VXO_LOCAL_URL="http://127.0.0.1:$port" "$client" --environment Local "$@"
