#!/usr/bin/env bash
# Builds and runs the benchmarks in Release.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset bench -G Ninja >/dev/null
cmake --build --preset bench
exec ./build/bench/kelvorin_bench "$@"
