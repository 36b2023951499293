#!/usr/bin/env bash
# Builds the record reader fuzz targets of fuzz/readers.txt with clang
# (libFuzzer, ASan, UBSan) and runs each for a bounded time:
#   ./fuzz.sh [seconds per reader, 60 by default]
# Not part of ./test.sh nor of CTest; .ci/run runs ./fuzz.sh 15 after the
# tests. Exits non-zero when a reader crashed, leaked, hung or broke the
# whole-or-nothing rule; the input lands in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"

fuzzer_lib=$(ls /usr/lib/llvm-14/lib/clang/14*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null || true)
if ! command -v clang++ >/dev/null || [ -z "$fuzzer_lib" ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q && $sudo_cmd apt-get install -y -q clang libclang-rt-14-dev
fi

mapfile -t kinds < <(awk '/^[a-z]/ {print $1}' fuzz/readers.txt)
targets=()
for kind in "${kinds[@]}"; do targets+=("fuzz_${kind}_reader"); done

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build/fuzz/build.ninja ] || cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKELVORIN_FUZZ=ON -DKELVORIN_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build/fuzz -j 6 --target "${targets[@]}"

python3 fuzz/make_seeds.py build/fuzz/seeds
mkdir -p build/fuzz/findings
# Each input is written as a file for the reader to open: in memory where
# there is a memory file system, as a disk write costs more than the input.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for kind in "${kinds[@]}"; do
  corpus="build/fuzz/corpus/$kind"
  seeds="build/fuzz/seeds/$kind"
  log="build/fuzz/$kind.log"
  mkdir -p "$corpus" "$seeds"
  echo "== fuzz_${kind}_reader for ${seconds} s"
  rc=0
  "./build/fuzz/fuzz/fuzz_${kind}_reader" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=4096 -timeout=20 \
    -artifact_prefix="build/fuzz/findings/${kind}-" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1 || rc=$?
  grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss)" "$log" || true
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ -n "$units" ]; then echo "$((units / seconds)) inputs a second"; fi
  if [ "$rc" -ne 0 ]; then
    grep -E "^(==[0-9]+==|SUMMARY|artifact_prefix|Test unit written|whole-or-nothing|.*runtime error)" "$log" | head -n 20 || true
    echo "fuzz_${kind}_reader found a fault (exit $rc): $log, build/fuzz/findings/"
    status=1
  fi
done
exit "$status"
