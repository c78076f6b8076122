#!/usr/bin/env bash
# Sets up and builds the project, then starts the programs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
echo "Built. The programs will be in $BUILD_DIR/bin (Zentavo, Brovana), with their Tests folder beside them."
