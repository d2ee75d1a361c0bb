#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package with CPack and unpacks it into a scratch root, for the checks that
# follow.   make_package.sh CPACK CPACK_CONFIG PACKAGE.deb ROOT
set -euo pipefail
cpack=$1 config=$2 package=$3 root=$4
rm -f "$package"
"$cpack" -G DEB --config "$config"
test -f "$package"
dpkg-deb --info "$package"
rm -rf "$root"
dpkg -x "$package" "$root"
