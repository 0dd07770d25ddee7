#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Quick and silent when everything is already there: it then starts no apt-get.
# Every name is a real package (not a virtual one): dpkg-query must find it as installed.
set -euo pipefail
packages=(
  cmake ninja-build g++ lld lld-16 pkg-config python3
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev qt6-multimedia-dev qt6-charts-dev
  qtkeychain-qt6-dev nlohmann-json3-dev libsimdjson-dev libcpp-httplib-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  fonts-inter fonts-dejavu-core
  libmcrypt-dev libxlsxwriter-dev
  xdg-utils desktop-file-utils
  poppler-utils
)

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

mapfile -t missing < <(missing_of "${packages[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup.sh: installing needs root; run it as root or install sudo" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

# A name that apt-get accepts but dpkg never lists (a virtual package) would be installed again
# on every run: say so now.
mapfile -t still < <(missing_of "${missing[@]}")
if [ ${#still[@]} -ne 0 ]; then
  echo "setup.sh: still not installed after apt-get: ${still[*]}" >&2
  exit 1
fi
