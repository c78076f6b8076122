#!/usr/bin/env bash
# Installs what the Windows build needs from Debian's packages (MinGW-w64,
# Wine, Xvfb, the host Qt 6.4.2 for moc/rcc/uic) and builds Qt 6.4.2 for
# Windows x64 from Debian's own qt6-base source, into a cache folder outside
# the repository. A cached Qt that was built from the same patches is reused.
#
#   ZENTAVO_QT_WIN    where Qt for Windows goes
#                     (default ~/.cache/zentavo/qt-6.4.2-win64)
#   ZENTAVO_QT_WORK   where its source and build tree go (~1.2 GB; default
#                     ~/.cache/zentavo/qt-6.4.2-win64-work); removed after a
#                     good install unless ZENTAVO_KEEP_QT_WORK=1
#   ZENTAVO_PACKAGES_ONLY=1   install the packages, do not build Qt
#
#   --cached   only tells (exit code 0 or 1, and a line) whether the cached
#              Qt is there and was built from this script's options and
#              patches; installs and builds nothing
#
# Only qtbase is built, and of it only what the programs use: Core, Gui,
# Widgets, PrintSupport, Test, the windows (and offscreen) platform plugins
# and the windowsvista style. Qt Svg's source is not available from Debian's
# archive here, so on Windows the programs' pictures are PNGs drawn at build
# time (scripts/build-windows.sh).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QT_VERSION=6.4.2
QT_WIN="${ZENTAVO_QT_WIN:-$HOME/.cache/zentavo/qt-$QT_VERSION-win64}"
QT_WORK="${ZENTAVO_QT_WORK:-$HOME/.cache/zentavo/qt-$QT_VERSION-win64-work}"
TOOLCHAIN="$ROOT/packaging/windows/mingw-w64-x86_64.cmake"
PATCHES="$ROOT/packaging/windows/qt-patches"
started=$SECONDS

# What is built: Release, shared, nothing the programs do not load. direct2d
# stays on: without it Qt 6.4's windows plugin does not link
# (QWindowsFontEngineDirectWrite::createHFONT). No image format plugin is
# needed: the programs' pictures are PNG, which QtGui reads itself.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
  -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_direct2d=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_textmarkdownreader=OFF
)

# The cache is valid when it was installed completely with the same options,
# toolchain and patches: the stamp holds their sum.
stamp_value="$( (echo "$QT_VERSION ${QT_OPTIONS[*]}"; cat "$TOOLCHAIN" "$PATCHES"/*.patch) | sha256sum | cut -d' ' -f1)"
if [[ "${1:-}" == "--cached" ]]; then
  if [[ -f "$QT_WIN/zentavo-qt.stamp" && "$(cat "$QT_WIN/zentavo-qt.stamp")" == "$stamp_value" ]]; then
    echo "Qt $QT_VERSION pre Windows je pripravené: $QT_WIN"
    exit 0
  fi
  echo "Qt $QT_VERSION pre Windows nie je pripravené v $QT_WIN"
  exit 1
fi

PACKAGES=(
  cmake ninja-build dpkg-dev patch zip unzip file locales
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  qt6-base-dev qt6-base-dev-tools libgtest-dev googletest
  wine wine64 xvfb x11-utils xdotool imagemagick librsvg2-bin fonts-liberation poppler-utils
)

as_root() { if [[ "$(id -u)" -eq 0 ]]; then "$@"; else sudo "$@"; fi; }
# Another apt may be running (the Linux set-up, an unattended upgrade): wait
# for the dpkg lock instead of failing.
apt_get() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800 "$@"; }

missing=()
for p in "${PACKAGES[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Inštalujem: ${missing[*]}"
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
host_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
if [[ "$host_qt" != "$QT_VERSION"* ]]; then
  echo "setup-windows.sh: Linux Qt je $host_qt, ale pre Windows sa zostavuje $QT_VERSION; nástroje moc/rcc/uic musia byť tej istej verzie" >&2
  exit 1
fi
# The tests run the programs under Wine as on a Slovak Windows (code page
# Windows-1250), which Wine takes from the Linux locale sk_SK.UTF-8.
if ! locale -a 2>/dev/null | grep -qix 'sk_SK.utf8'; then
  echo "Vytváram jazykové prostredie sk_SK.UTF-8"
  as_root localedef -i sk_SK -f UTF-8 sk_SK.UTF-8
fi
if [[ "${ZENTAVO_PACKAGES_ONLY:-0}" == 1 ]]; then return 0 2>/dev/null || exit 0; fi

if [[ -f "$QT_WIN/zentavo-qt.stamp" && "$(cat "$QT_WIN/zentavo-qt.stamp")" == "$stamp_value" ]]; then
  echo "Qt $QT_VERSION pre Windows je pripravené: $QT_WIN"
  return 0 2>/dev/null || exit 0
fi

# Debian's source packages: a deb-src entry beside the deb one.
if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
  echo "Pridávam zdroj deb-src pre Debian bookworm"
  as_root tee /etc/apt/sources.list.d/zentavo-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt_get update -q
fi

mkdir -p "$QT_WORK"
src="$(find "$QT_WORK" -maxdepth 1 -type d -name "qt6-base-$QT_VERSION*" | head -n1)"
if [[ -z "$src" || ! -f "$src/.zentavo-patched" ]]; then
  rm -rf "$QT_WORK"/qt6-base* "$QT_WORK/build"
  (cd "$QT_WORK" && apt-get source -q "qt6-base=$host_qt")
  src="$(find "$QT_WORK" -maxdepth 1 -type d -name "qt6-base-$QT_VERSION*" | head -n1)"
  # Debian's own patches are applied by apt-get source; ours on top of them.
  for p in "$PATCHES"/*.patch; do
    echo "Záplata: $(basename "$p")"
    patch -d "$src" -p1 --forward --batch < "$p"
  done
  touch "$src/.zentavo-patched"
fi

build="$QT_WORK/build"
configure_started=$SECONDS
# PKG_CONFIG_LIBDIR points nowhere: no Linux .pc file may leak into the
# Windows build. Every third-party library is Qt's bundled copy.
PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$QT_WIN" "${QT_OPTIONS[@]}"
echo "Konfigurácia Qt trvala $(( SECONDS - configure_started )) s"

build_started=$SECONDS
cmake --build "$build" --parallel "${ZENTAVO_JOBS:-2}"
echo "Zostavenie Qt trvalo $(( (SECONDS - build_started) / 60 )) min $(( (SECONDS - build_started) % 60 )) s"

rm -rf "$QT_WIN"
cmake --install "$build"
# The stamp is written last: an interrupted install is never taken for a
# finished one.
echo "$stamp_value" > "$QT_WIN/zentavo-qt.stamp"
if [[ "${ZENTAVO_KEEP_QT_WORK:-0}" != 1 ]]; then rm -rf "$QT_WORK"; fi

echo "Qt $QT_VERSION pre Windows je v $QT_WIN ($(du -sh "$QT_WIN" | cut -f1)); celkovo $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
