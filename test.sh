#!/usr/bin/env bash
# Sets up what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (GUI tests offscreen).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset debug -G Ninja >/dev/null
cmake --build --preset debug
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" "$@"
