#!/usr/bin/env bash
# Builds Zentavo and Brovana for Windows x64 on this Linux machine with
# MinGW-w64, into ./build-win, and makes the portable folder and its zip:
#
#   build-win/zentavo-brovana-1.0-win64/       Zentavo.exe, Brovana.exe, Tests\,
#   build-win/zentavo-brovana-1.0-win64.zip    Qt and MinGW DLLs, plugins, CITAJMA.txt
#
# Whatever is missing is made first: the cross tools, Wine, and Qt 6.4.2 for
# Windows (scripts/setup-windows.sh; 48 CPU-minutes, once).
#
#   --test   then runs the Windows tests under Wine (scripts/test-windows.sh)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${WIN_BUILD_DIR:-$ROOT/build-win}"
export ZENTAVO_QT_WIN="${ZENTAVO_QT_WIN:-$HOME/.cache/zentavo/qt-6.4.2-win64}"
started=$SECONDS

run_tests=0
for argument in "$@"; do
  case "$argument" in
    --test) run_tests=1 ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "build-windows.sh: neznámy prepínač $argument" >&2; exit 2 ;;
  esac
done

"$ROOT/scripts/setup-windows.sh"

# The Linux build, when there is one, wrote the same sample tests: the
# Windows build's tests compare them byte for byte.
linux_build=()
[[ -d "$ROOT/build/sample_tests" ]] && linux_build=(-DZENTAVO_LINUX_BUILD="$ROOT/build")

nice -n 10 cmake -S "$ROOT" -B "$BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/packaging/windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DZENTAVO_BUILD_GUI=ON \
  -DZENTAVO_QT_WIN="$ZENTAVO_QT_WIN" -DCMAKE_PREFIX_PATH="$ZENTAVO_QT_WIN" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${linux_build[@]}"
nice -n 10 cmake --build "$BUILD" --parallel 2

# The portable folder: the programs, the sample tests, and exactly the DLLs
# they load, found by following each file's imports (objdump -p) through
# Qt's and MinGW's folders; Windows' own DLLs are left to Windows.
NAME=zentavo-brovana-1.0-win64
bundle="$BUILD/$NAME"
rm -rf "$bundle" "$BUILD/$NAME.zip"
mkdir -p "$bundle/platforms" "$bundle/styles"
cp "$BUILD/bin/Zentavo.exe" "$BUILD/bin/Brovana.exe" "$bundle/"
cp -r "$BUILD/sample_tests" "$bundle/Tests"
# Plugins: the windows platform and the Windows Vista style. No image format
# plugin: the pictures are PNG, which Qt reads itself.
cp "$ZENTAVO_QT_WIN/plugins/platforms/qwindows.dll" "$bundle/platforms/"
cp "$ZENTAVO_QT_WIN/plugins/styles/qwindowsvistastyle.dll" "$bundle/styles/"

dll_dirs=("$ZENTAVO_QT_WIN/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  dll_dirs+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")")
done
find_dll() {
  local dir
  for dir in "${dll_dirs[@]}"; do
    # Windows compares DLL names without regard to case.
    found="$(find "$dir" -maxdepth 1 -iname "$1" -print -quit)"
    [[ -n "$found" ]] && { echo "$found"; return 0; }
  done
  return 0  # not ours to ship: one of Windows' own
}
queue=("$bundle"/*.exe "$bundle"/platforms/*.dll "$bundle"/styles/*.dll)
while ((${#queue[@]})); do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r dll; do
    [[ -e "$bundle/$dll" ]] && continue
    source_dll="$(find_dll "$dll")"
    [[ -z "$source_dll" ]] && continue
    cp "$source_dll" "$bundle/$dll"
    queue+=("$bundle/$dll")
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
x86_64-w64-mingw32-strip --strip-unneeded "$bundle"/*.exe "$bundle"/*.dll "$bundle"/*/*.dll

# The Slovak notes, as Notepad reads them on every Windows: UTF-8 with a
# byte-order mark, CR LF line ends.
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$ROOT/packaging/windows/CITAJMA.txt"; } > "$bundle/CITAJMA.txt"

(cd "$BUILD" && zip -q -r -9 -X "$NAME.zip" "$NAME")

echo "Hotovo: $BUILD/$NAME.zip ($(du -h "$BUILD/$NAME.zip" | cut -f1); rozbalené $(du -sh "$bundle" | cut -f1))"
echo "Súbory: $(cd "$bundle" && find . -type f | sort | tr '\n' ' ')"
echo "Zostavenie pre Windows trvalo $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"

if ((run_tests)); then "$ROOT/scripts/test-windows.sh"; fi
