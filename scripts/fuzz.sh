#!/usr/bin/env bash
# Fuzzes the player's record, every JSON asset type and the store file with libFuzzer (clang,
# AddressSanitizer, UBSan): builds build/fuzz and runs each target for [seconds] (default 60),
# several at once. Corpora grow in build/fuzz/corpus/<target>, seeded from tests/fuzz/corpus;
# crashes land in build/fuzz/crashes/<target>. Put each fixed crash (minimised with
# -minimize_crash=1) in tests/fuzz/regressions/<target>/: the test command runs those with g++.
# Usage: scripts/fuzz.sh [seconds] [target...]   (targets: tests/fuzz/CMakeLists.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
bash scripts/install-deps.sh fuzz

all_targets=(player_record store_file game_data global_config level_list level_settings bonus_settings face_settings
  material)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all_targets[@]}"); fi
jobs=$(nproc 2>/dev/null || echo 2)
parallel=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
build=build/fuzz

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBARBER_FUZZ=ON -DBARBER_BENCH=OFF -DBARBER_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" > /dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

run_one() {
  local target=$1 seconds=$2 build=$3
  local corpus="$build/corpus/$target" crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes" "$build/logs"
  "$build/tests/fuzz/fuzz_$target" "$corpus" "tests/fuzz/corpus/$target" -max_total_time="$seconds" \
    -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$crashes/" \
    > "$build/logs/$target.log" 2>&1 || true
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build"

status=0
printf '%-16s %14s %10s %8s\n' target executions corpus crashes
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  corpus=$(find "$build/corpus/$target" -type f | wc -l)
  crashes=$(find "$build/crashes/$target" -type f | wc -l)
  printf '%-16s %14s %10s %8s\n' "$target" "$runs" "$corpus" "$crashes"
  [ "$crashes" -eq 0 ] || status=1
done
exit $status
