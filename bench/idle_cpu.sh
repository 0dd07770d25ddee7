#!/usr/bin/env bash
# CPU of an idle client over 20 s, on the sign-in screen and on the trainee dashboard, against
# the local fake service under a virtual display. Reads the client's CPU ticks (user + system)
# from /proc/<pid>/stat before and after the window.
# Goal: each idle screen below 0.1 % of one core.
# Usage: bench/idle_cpu.sh [build dir] (default build/); SECONDS_IDLE and SETTLE override 20 s / 8 s.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
window=${SECONDS_IDLE:-20}
settle=${SETTLE:-8}
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

"$build/tools/fakeservice/fakeservice" --port "$port" --demo >/dev/null 2>&1 &
fake=$!
trap 'kill "$fake" 2>/dev/null || true' EXIT
sleep 1

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s }'; }
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"; }

measure() {
  local label=$1; shift
  local pidfile
  pidfile=$(mktemp)
  VXO_LOCAL_URL="http://127.0.0.1:$port" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'echo $$ > "$0"; exec "$@"' "$pidfile" \
    "$build/app/vxoclient" --environment Local "$@" >/dev/null 2>&1 &
  local runner=$!
  local pid=""
  for _ in $(seq 50); do
    pid=$(cat "$pidfile" 2>/dev/null || true)
    [ -n "$pid" ] && break
    sleep 0.2
  done
  rm -f "$pidfile"
  if [ -z "$pid" ]; then echo "$label: the client did not start" >&2; kill "$runner" 2>/dev/null; return 1; fi
  sleep "$settle"
  local before after wake0 wake1
  before=$(cpu_ns "$pid"); wake0=$(wakeups "$pid")
  sleep "$window"
  after=$(cpu_ns "$pid"); wake1=$(wakeups "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  python3 -c "t=($after-$before)/1e9; w=($wake1-$wake0)/$window; print(f'$label: {t*1000:.1f} ms of CPU in $window s = {100.0*t/$window:.3f} % of a core (goal < 0.1 %), {w:.1f} wake-ups/s')"
}

measure "idle sign-in screen"
measure "idle trainee dashboard" --login alex.trainee:trainee-demo
