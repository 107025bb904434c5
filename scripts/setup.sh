#!/usr/bin/env bash
# Installs every Debian package the game builds, runs and tests with.
# Idempotent: does nothing when all of them are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libepoxy-dev libimgui-dev fonts-dejavu-core
  libbullet-dev librecast-dev libopenal-dev
  libsqlite3-dev nlohmann-json3-dev libglm-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libstb-dev
  xvfb xauth libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
