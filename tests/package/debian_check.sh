#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One of Debian's checks on a file of the package; fails on any error or warning it prints.
#   debian_check.sh lintian PACKAGE.deb    (warnings accepted only through the package's
#                                           lintian overrides, packaging/lintian-overrides)
#   debian_check.sh desktop FILE.desktop
#   debian_check.sh appstream FILE.metainfo.xml
#   debian_check.sh manual FILE.6.gz
set -uo pipefail
tool=$1 file=$2
case $tool in
  lintian)
    # Root is told that running as root is not recommended: that line is not about the package.
    output=$(lintian --fail-on error,warning "$file" 2>&1)
    status=$?
    output=$(grep -v 'running with root privileges' <<<"$output")
    ;;
  desktop)
    output=$(desktop-file-validate "$file" 2>&1)
    status=$?
    ;;
  appstream)
    # --strict fails on warnings as well as errors.
    output=$(appstreamcli validate --no-net --strict "$file" 2>&1)
    status=$?
    if ((status == 0)); then output=; fi
    ;;
  manual)
    # The page's text is not wanted, only what man and groff warn about.
    output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    status=$?
    ;;
  *)
    echo "unknown check: $tool" >&2
    exit 2
    ;;
esac
if [[ -n $output ]]; then
  echo "$tool on $file:"
  echo "$output"
fi
if ((status != 0)) || [[ -n $output ]]; then
  echo "FAILED: $tool on $file"
  exit 1
fi
echo "passed: $tool on $file"
