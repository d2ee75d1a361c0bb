#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs (only those missing), then configures and
# builds into build/ (BUILD_DIR=... for another folder, CMAKE_ARGS=... for more options,
# BUILD_TARGETS=... for only some targets). Used by play.sh, test.sh and package.sh; safe to run
# again.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config clang-format xz-utils
  qt6-base-dev qt6-svg-dev libqt6svg6
  libsdl2-mixer-dev timgm6mb-soundfont
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick python3
  clang libclang-rt-14-dev
  dpkg-dev lintian desktop-file-utils appstream man-db file
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${SUDO[@]}" apt-get update
    "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
