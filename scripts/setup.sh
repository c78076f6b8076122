#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when run as
# root), then configures and builds the project into ./build with Ninja.
# Sourced by run.sh and test.sh; can also be run on its own.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libqt6printsupport6 libicu-dev
  fonts-liberation fonts-dejavu-core poppler-utils
  clang libclang-rt-14-dev libbenchmark-dev
  qt6-wayland patchelf librsvg2-bin desktop-file-utils appstream xvfb weston
  dpkg-dev lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ "$(id -u)" -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
fi

# The check scripts (sanitize.sh, fuzz.sh, bench.sh) build in folders of their
# own: they set ZENTAVO_PACKAGES_ONLY=1 and take only the packages from here.
if [[ "${ZENTAVO_PACKAGES_ONLY:-0}" == 1 ]]; then return 0 2>/dev/null || exit 0; fi

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DZENTAVO_BUILD_GUI=ON
cmake --build "$BUILD_DIR" --parallel 2
