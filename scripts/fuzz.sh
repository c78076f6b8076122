#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) into build-fuzz, writes
# their seed corpus, and fuzzes each target for the given number of seconds
# (default 60). New inputs are kept in build-fuzz/corpus/<target>, so a later
# run goes on from there; whatever crashes, hangs or breaks a check is saved
# under build-fuzz/artifacts/ and fails the run.
#
#   ./scripts/fuzz.sh            # 60 s per target (what CI runs)
#   ./scripts/fuzz.sh 3600       # a long run: an hour per target
set -euo pipefail
ZENTAVO_PACKAGES_ONLY=1 source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SECONDS_PER_TARGET="${1:-60}"
FUZZ_DIR="${FUZZ_DIR:-$ROOT/build-fuzz}"
TARGETS=(fuzz_test_file fuzz_stored_lines fuzz_plain_layout fuzz_grade_lookup fuzz_aiken fuzz_gift fuzz_moodle_xml)

cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENTAVO_BUILD_GUI=OFF -DZENTAVO_FUZZ=ON > /dev/null
cmake --build "$FUZZ_DIR" --parallel 2 --target fuzz_all

SEEDS="$FUZZ_DIR/seeds"
rm -rf "$SEEDS"
"$FUZZ_DIR/bin/make_seed_corpus" "$SEEDS"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
mkdir -p "$FUZZ_DIR/artifacts"
failed=()
for target in "${TARGETS[@]}"; do
  name="${target#fuzz_}"
  corpus="$FUZZ_DIR/corpus/$name"
  mkdir -p "$corpus"
  log="$FUZZ_DIR/artifacts/$name.log"
  # A target with a dictionary of its own (the question-bank formats) uses it.
  dict="$ROOT/fuzz/$name.dict"
  [[ -f "$dict" ]] || dict="$ROOT/fuzz/test_file.dict"
  echo "== $target: ${SECONDS_PER_TARGET} s"
  # The first folder receives new inputs; the seeds are only read.
  if "$FUZZ_DIR/bin/$target" "$corpus" "$SEEDS/$name" \
      -dict="$dict" \
      -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -len_control=100 -print_final_stats=1 \
      -artifact_prefix="$FUZZ_DIR/artifacts/$name-" > "$log" 2>&1; then
    executions="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    echo "   ${executions:-?} executions, corpus $(find "$corpus" -type f | wc -l) files, no finding"
  else
    echo "   FAILED, see $log:"
    grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$log" | head -n 10 || tail -n 20 "$log"
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "Fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing: ${#TARGETS[@]} targets, ${SECONDS_PER_TARGET} s each, nothing found."
