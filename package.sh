#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package: installs what is missing, builds the program and the files the
# package holds into build/ (BUILD_DIR=... for another folder) and packs them with CPack into
# build/tressette_VERSION-REVISION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_TARGETS=deb ./setup.sh
