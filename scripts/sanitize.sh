#!/usr/bin/env bash
# Builds everything (core, both programs, every test) with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and runs the
# whole test suite there, the GUI tests included (offscreen). Any sanitizer
# report fails the run. Leaks inside system libraries that are not ours are
# suppressed by tests/sanitizers/lsan.supp, each entry with its reason.
set -euo pipefail
ZENTAVO_PACKAGES_ONLY=1 source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ASAN_DIR="${ASAN_DIR:-$ROOT/build-asan}"
SANITIZE="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

cmake -S "$ROOT" -B "$ASAN_DIR" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 $SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE" \
  -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZE" \
  -DZENTAVO_BUILD_GUI=ON
cmake --build "$ASAN_DIR" --parallel 2

export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
ctest --test-dir "$ASAN_DIR" --output-on-failure --parallel 2
