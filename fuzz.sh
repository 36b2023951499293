#!/usr/bin/env bash
# Builds the record reader fuzz targets with clang (libFuzzer, ASan, UBSan)
# and runs each for a bounded time: ./fuzz.sh [seconds per target, 60 by default]
# Not part of ./test.sh nor of CTest. Findings land in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"

fuzzer_lib=$(ls /usr/lib/llvm-14/lib/clang/14*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null || true)
if ! command -v clang++ >/dev/null || [ -z "$fuzzer_lib" ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q && $sudo_cmd apt-get install -y -q clang libclang-rt-14-dev
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build/fuzz/build.ninja ] || cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKELVORIN_FUZZ=ON -DKELVORIN_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build/fuzz -j 6 --target fuzz_criteria_reader fuzz_custom_values_reader fuzz_data_record_reader

python3 fuzz/make_seeds.py build/fuzz/seeds
mkdir -p build/fuzz/findings
for kind in criteria custom_values data_record; do
  corpus="build/fuzz/corpus/$kind"
  mkdir -p "$corpus"
  echo "== fuzz_${kind}_reader for ${seconds} s"
  "./build/fuzz/fuzz/fuzz_${kind}_reader" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=4096 \
    -artifact_prefix="build/fuzz/findings/${kind}-" -print_final_stats=1 "$corpus" "build/fuzz/seeds/$kind" \
    2>&1 | grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss|==|SUMMARY)" || true
done
