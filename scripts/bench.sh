#!/usr/bin/env bash
# Builds the benchmarks (optimised, into build-bench) and runs them. Every
# figure is printed as a ratio against a baseline measured in the same run.
#
#   ./scripts/bench.sh           # the figures of docs/performance.md
#   ./scripts/bench.sh --short   # a quick pass that proves they build and run (CI)
set -euo pipefail
ZENTAVO_PACKAGES_ONLY=1 source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

BENCH_DIR="${BENCH_DIR:-$ROOT/build-bench}"
if [[ "${1:-}" == "--short" ]]; then
  FLAGS=(--benchmark_min_time=0.01 --benchmark_repetitions=1)
else
  FLAGS=(--benchmark_min_time=0.5 --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
         --benchmark_report_aggregates_only=true)
fi

cmake -S "$ROOT" -B "$BENCH_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZENTAVO_BUILD_GUI=ON -DZENTAVO_BENCH=ON > /dev/null
cmake --build "$BENCH_DIR" --parallel 2 --target bench_core bench_programs

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), ./scripts/bench.sh $*"
"$BENCH_DIR/bin/bench_core" "${FLAGS[@]}"
QT_QPA_PLATFORM=offscreen "$BENCH_DIR/bin/bench_programs" "${FLAGS[@]}"
