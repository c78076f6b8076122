#!/usr/bin/env bash
# Installs the Debian packages that are missing (when run as root), then
# configures and builds the project into ./build with Ninja. Sourced by
# run.sh and test.sh; can also be run on its own (as test.sh sets up).
#
#   ZENTAVO_SETUP_FOR=programs   what run.sh asks for: only the packages that
#                                building and running the two programs need,
#                                and a build of the two programs with their
#                                sample tests
#   ZENTAVO_SETUP_FOR=tests      (the default) every package of the tests,
#                                the checks and the packages, and the whole
#                                build, tests included
#   ZENTAVO_PACKAGES_ONLY=1      install the packages of the tests, build
#                                nothing (the check scripts, which build in
#                                folders of their own)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
SETUP_FOR="${ZENTAVO_SETUP_FOR:-tests}"
if [[ "${ZENTAVO_PACKAGES_ONLY:-0}" == 1 ]]; then SETUP_FOR=tests; fi

# Building and running Zentavo and Brovana: the compiler and build tools, Qt
# with its SVG, print support, X11 and Wayland plugins, ICU, and the fonts
# the windows and the PDFs ask for (Arial and Courier New are drawn with
# Liberation, other scripts with DejaVu).
PROGRAM_PACKAGES=(
  cmake ninja-build g++
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland libqt6printsupport6 libicu-dev
  fonts-liberation fonts-dejavu-core
)
# The tests and the checks besides: GoogleTest, poppler's PDF tools, clang
# with its sanitizer and fuzzer runtime, clang-format (the programs' sources
# are checked against .clang-format), Google Benchmark, what the portable
# folder and the Debian package are made with (patchelf, rsvg-convert,
# dpkg-dev) and checked with (desktop-file-utils, appstream, Xvfb, Weston,
# lintian).
TEST_PACKAGES=(
  pkg-config libgtest-dev poppler-utils
  clang clang-format libclang-rt-14-dev libbenchmark-dev
  patchelf librsvg2-bin desktop-file-utils appstream xvfb weston
  dpkg-dev lintian
)

case "$SETUP_FOR" in
  programs) PACKAGES=("${PROGRAM_PACKAGES[@]}") ;;
  tests) PACKAGES=("${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "setup.sh: ZENTAVO_SETUP_FOR is \"$SETUP_FOR\"; it can be programs or tests" >&2; exit 2 ;;
esac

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

if [[ "$SETUP_FOR" == programs ]]; then
  # A new build folder gets the programs alone, which need neither
  # GoogleTest nor the packaging tools. A folder that test.sh configured
  # keeps its tests (they are only not built here), so that switching
  # between the two commands never throws a build away.
  options=()
  if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    options=(-DZENTAVO_BUILD_TESTS=OFF -DZENTAVO_PACKAGING=OFF)
  fi
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DZENTAVO_BUILD_GUI=ON "${options[@]}"
  # The programs and the sample tests that the build puts beside them.
  cmake --build "$BUILD_DIR" --parallel 2 --target Zentavo Brovana sample_tests
else
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DZENTAVO_BUILD_GUI=ON -DZENTAVO_BUILD_TESTS=ON -DZENTAVO_PACKAGING=ON
  cmake --build "$BUILD_DIR" --parallel 2
fi
