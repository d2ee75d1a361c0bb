#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the whole project, then the headless
# tests and a simulator run again under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# aids and the computer's search with their work on a worker thread under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
# Warnings are errors in the test command's builds; the sources' format is checked by a test.
CMAKE_ARGS="-DTRESSETTE_WERROR=ON" ./setup.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

BUILD_DIR=build-sanitize \
CMAKE_ARGS="-DTRESSETTE_SANITIZE=ON -DTRESSETTE_GUI=OFF -DTRESSETTE_BENCH=OFF -DTRESSETTE_WERROR=ON" \
  ./setup.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)")

# Only the one test program is built under ThreadSanitizer: its headless platforms run every piece
# of work set aside (the searches, the hint, the deal review) on a thread of their own.
BUILD_DIR=build-threads BUILD_TARGETS=tressette_thread_tests \
CMAKE_ARGS="-DTRESSETTE_THREAD_SANITIZE=ON -DTRESSETTE_GUI=OFF -DTRESSETTE_BENCH=OFF -DTRESSETTE_WERROR=ON" \
  ./setup.sh
tsan=(build-threads/tests/tressette_thread_tests)
# ThreadSanitizer expects the address space laid out its own way: the program runs without
# address randomisation where the machine lets one program turn it off.
if setarch "$(uname -m)" -R true 2>/dev/null; then tsan=(setarch "$(uname -m)" -R "${tsan[@]}"); fi
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "${tsan[@]}"
