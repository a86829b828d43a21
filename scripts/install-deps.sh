#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; does nothing when all are present.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang-format curl
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
  libcurl4-openssl-dev libgif-dev libfluidsynth-dev timgm6mb-soundfont libsodium-dev libsecret-1-dev
  zlib1g-dev libzstd-dev
  fonts-sil-andika fonts-comic-neue fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
  kdegames-card-data-kf5 espeak-ng sox lame
  libboost-dev libsqlite3-dev libssl-dev openssl libqt6sql6-sqlite libqt6sql6-psql postgresql
  libgtest-dev libgmock-dev libbenchmark-dev libdds-dev xvfb
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
