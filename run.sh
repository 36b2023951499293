#!/usr/bin/env bash
# Sets up what is missing, builds in Release and starts Kelvorin.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset default -G Ninja >/dev/null
cmake --build --preset default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "kelvorin: no display to open a window on (set DISPLAY, or run under xvfb-run)." >&2
  exit 2
fi
exec ./build/release/kelvorin "$@"
