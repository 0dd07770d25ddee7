# Sourced by the scripts that run the real client: starts the fake service with its demo data on
# a free loopback port ($port, exported as VXO_LOCAL_URL) and a scratch folder ($work); both go
# when the script exits. Needs $build.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
work=$(mktemp -d)
"$build/tools/fakeservice/fakeservice" --port "$port" --demo >/dev/null 2>&1 &
fake=$!
trap 'kill "$fake" 2>/dev/null || true; rm -rf "$work"' EXIT
export VXO_LOCAL_URL="http://127.0.0.1:$port"
sleep 1
