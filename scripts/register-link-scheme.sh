#!/usr/bin/env bash
# Makes "vxo:" sign-in links open this build of the client, for the current user only: writes a
# desktop entry into the user's applications folder and makes it the scheme's handler.
# An installed client (cmake --install) brings its own entry; this is for a build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
client="$build/app/vxoclient"
[ -x "$client" ] || { echo "register-link-scheme.sh: $client is missing; build it first (scripts/build.sh vxoclient)" >&2; exit 1; }
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
entry="$apps/vxoclient.desktop"
sed "s|^Exec=vxoclient %u|Exec=\"$client\" %u|" "$root/app/vxoclient.desktop" > "$entry"
desktop-file-validate "$entry"
update-desktop-database "$apps" 2>/dev/null || true
xdg-mime default vxoclient.desktop x-scheme-handler/vxo
echo "vxo: links now open $client ($(xdg-mime query default x-scheme-handler/vxo))"
