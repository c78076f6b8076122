#!/usr/bin/env bash
# Checks the programs' own sources (editor/, trainer/) against the
# repository's .clang-format: every line that clang-format would change is
# reported as file:line:column, and the check fails. To mend them:
#   clang-format -i editor/*.h editor/*.cpp trainer/*.h trainer/*.cpp
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v clang-format > /dev/null; then
  echo "check-format.sh: clang-format is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
cd "$ROOT"
clang-format --dry-run --Werror editor/*.h editor/*.cpp trainer/*.h trainer/*.cpp
