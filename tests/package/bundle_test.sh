#!/bin/sh
# The bundle as users get it, on a machine without Qt: packs the build with
# CPack, unpacks the .tar.gz into a folder whose path has a space and a
# non-ASCII letter, and checks its desktop metadata and icons. Then, in a
# private mount namespace where the system's Qt libraries and plugins (and
# every other library the bundle carries) are hidden:
#   - every library the programs and plugins need is found, and every one the
#     bundle carries is taken from the bundle;
#   - both programs start offscreen, on X11 (Xvfb) and on Wayland (a headless
#     Weston), every Qt library and plugin they map comes from the bundle, and
#     they close cleanly on SIGTERM;
#   - both list the sample tests, the editor opens each for editing, and the
#     trainer runs each to its results with the expected score, and both
#     load the bundle's print support plugin for real printers (driven from
#     inside by bundle_probe, loaded with LD_PRELOAD).
# Without a private mount namespace (no root and no user namespaces) the
# test is skipped (exit status 77) and says why.
#
#   bundle_test.sh <build folder> <bundle_probe module> <samples folder>
#                  <Qt library folder> <Qt plugin folder>
set -eu

fail() { echo "FAIL: $*"; exit 1; }

# ---------------------------------------------------------------------------
# Inside the namespace: the hidden system and the running programs.
if [ "${1:-}" = --hidden ]; then
  empty="$WORK/empty"
  : > "$empty"
  hide_file() { mount --bind "$empty" "$1" || fail "could not hide $1"; }

  # Every file of the system's Qt libraries, and the system's copies of the
  # other libraries the bundle carries, are replaced by an empty file; the Qt
  # plugin folder by an empty one.
  {
    for library in "$QT_LIBS"/libQt6*; do readlink -f "$library"; done
    for library in "$BUNDLE"/lib/*; do
      name=${library##*/}
      ldconfig -p | awk -v name="$name" '$1 == name { print $NF }' | while IFS= read -r path; do
        readlink -f "$path"
      done
    done
  } | sort -u > "$WORK/hidden"
  while IFS= read -r file; do hide_file "$file"; done < "$WORK/hidden"
  mount -t tmpfs none "$QT_PLUGINS" || fail "could not hide $QT_PLUGINS"
  [ ! -s "$QT_LIBS/libQt6Core.so.6" ] || fail "the system's Qt is still visible"
  [ -z "$(ls -A "$QT_PLUGINS")" ] || fail "the system's Qt plugins are still visible"
  echo "hidden: $(wc -l < "$WORK/hidden") system library files and $QT_PLUGINS"

  unset LD_LIBRARY_PATH QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_PLATFORM QT_DEBUG_PLUGINS
  # In a sanitizer build (scripts/sanitize.sh) reports are printed without
  # symbols here: the symbolizer needs the ICU that is hidden.
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:symbolize=0"; fi
  if [ -n "${UBSAN_OPTIONS:-}" ]; then export UBSAN_OPTIONS="$UBSAN_OPTIONS:symbolize=0"; fi
  shipped=$(ls "$BUNDLE/lib")

  # A file outside the bundle that is a Qt library or plugin, or the
  # system's copy of a library the bundle carries.
  foreign() {
    case "$1" in "$BUNDLE"/*) return 1 ;; esac
    name=${1##*/}
    case "$name" in libQt6*) return 0 ;; esac
    case "$1" in */qt6/* | */plugins/*) return 0 ;; esac
    for own in $shipped; do
      case "$name" in "$own"*) return 0 ;; esac
    done
    return 1
  }

  # Every program, library and plugin of the bundle finds all it needs, and
  # takes what the bundle carries from the bundle.
  find "$BUNDLE" -type f \( -name '*.so*' -o -name Zentavo -o -name Brovana \) | sort > "$WORK/elves"
  grep -qxF "$BUNDLE/Zentavo" "$WORK/elves" || fail "the programs were not found in $BUNDLE"
  while IFS= read -r elf; do
    ldd "$elf" > "$WORK/ldd" 2>&1 || { cat "$WORK/ldd"; fail "ldd failed on $elf"; }
    if grep -q 'not found' "$WORK/ldd"; then
      grep 'not found' "$WORK/ldd"
      fail "${elf#"$BUNDLE"/} needs libraries that are neither in the bundle nor on the system"
    fi
    sed -n 's/^[[:space:]]*[^ ]* => \(.*\) (0x[0-9a-f]*)$/\1/p' "$WORK/ldd" | while IFS= read -r path; do
      if foreign "$path"; then fail "${elf#"$BUNDLE"/} takes $path from the system"; fi
    done
  done < "$WORK/elves"
  echo "every library the bundle's $(wc -l < "$WORK/elves") programs, libraries and plugins need is found"

  mapped() {  # the files a process has mapped
    sed -n 's/^[^ ]* [^ ]* [^ ]* [^ ]* [^ ]*  *\(\/.*\)$/\1/p' "/proc/$1/maps" | sort -u
  }
  # Ready once the program catches SIGTERM (its closing path is set up right
  # after the window is built).
  catches_term() {
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2> /dev/null)
    [ -n "$mask" ] && [ $((0x${mask#????????} & 0x4000)) -ne 0 ]
  }

  # Starts both programs on a platform, checks what they mapped and closes
  # them with SIGTERM.
  start_both() {
    platform=$1 plugin=$2
    # Under the sanitizers, the runs on a display server are no leak checks:
    # there Qt 6.4 leaves at exit the read buffer of its D-Bus thread's
    # connection (libdbus) and Wayland protocol objects it does not destroy
    # (libwayland-client), none of them this project's.
    sanitizer=${ASAN_OPTIONS:-}
    if [ -n "$sanitizer" ] && [ "$platform" != offscreen ]; then sanitizer="$sanitizer:detect_leaks=0"; fi
    pids=""
    for program in Zentavo Brovana; do
      ASAN_OPTIONS=$sanitizer QT_QPA_PLATFORM=$platform "$BUNDLE/$program" > "$WORK/$program-$platform.log" 2>&1 &
      pids="$pids $!"
      started="$started $!"
    done
    set -- $pids
    for program in Zentavo Brovana; do
      pid=$1
      shift
      tries=0
      until catches_term "$pid"; do
        kill -0 "$pid" 2> /dev/null || { cat "$WORK/$program-$platform.log"; fail "$program did not start on $platform"; }
        tries=$((tries + 1))
        [ "$tries" -le 150 ] || { cat "$WORK/$program-$platform.log"; fail "$program did not get ready on $platform"; }
        sleep 0.1
      done
      sleep 0.3
      mapped "$pid" > "$WORK/$program-$platform.maps"
      for own in lib/libQt6Core.so.6 lib/libQt6Widgets.so.6 lib/libQt6Svg.so.6 "plugins/platforms/$plugin" \
                 plugins/iconengines/libqsvgicon.so; do
        grep -qxF "$BUNDLE/$own" "$WORK/$program-$platform.maps" || fail "$program on $platform did not map the bundle's $own"
      done
      while IFS= read -r file; do
        if foreign "$file"; then fail "$program on $platform mapped $file from the system"; fi
      done < "$WORK/$program-$platform.maps"
      kill -TERM "$pid"
      status=0
      wait "$pid" || status=$?
      [ "$status" -eq 0 ] || { cat "$WORK/$program-$platform.log"; fail "$program on $platform ended with status $status"; }
      qt=$(grep -c -e '/libQt6' -e '/plugins/' "$WORK/$program-$platform.maps")
      echo "$program on $platform: started, mapped $qt Qt libraries and plugins, all from the bundle, closed cleanly"
    done
    started=""
  }

  # Whatever this part started ends with it, also when a check fails.
  servers=""
  started=""
  trap 'for pid in $started $servers; do kill "$pid" 2> /dev/null || true; done' EXIT

  start_both offscreen libqoffscreen.so

  # X11: a virtual X server, which tells its display number when it is ready.
  command -v Xvfb > /dev/null || fail "Xvfb is missing (Debian: xvfb; scripts/setup.sh installs it)"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$WORK/display" > "$WORK/xvfb.log" 2>&1 &
  servers="$servers $!"
  tries=0
  until [ -s "$WORK/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { cat "$WORK/xvfb.log"; fail "Xvfb did not start"; }
    sleep 0.1
  done
  DISPLAY=:$(cat "$WORK/display")
  export DISPLAY
  start_both xcb libqxcb.so
  unset DISPLAY
  grep -qxF "$BUNDLE/plugins/platforminputcontexts/libcomposeplatforminputcontextplugin.so" "$WORK/Zentavo-xcb.maps" \
    || fail "Zentavo on X11 did not map the bundle's compose input method"

  # Wayland: a headless compositor on a socket of its own.
  command -v weston > /dev/null || fail "weston is missing (Debian: weston; scripts/setup.sh installs it)"
  mkdir -m 700 "$WORK/runtime"
  XDG_RUNTIME_DIR="$WORK/runtime" weston --backend=headless-backend.so --shell=kiosk-shell.so --no-config \
    --idle-time=0 --socket=wayland-bundle-test > "$WORK/weston.log" 2>&1 &
  servers="$servers $!"
  tries=0
  until [ -S "$WORK/runtime/wayland-bundle-test" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { cat "$WORK/weston.log"; fail "weston did not start"; }
    sleep 0.1
  done
  export XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY=wayland-bundle-test
  start_both wayland libqwayland-generic.so
  unset WAYLAND_DISPLAY

  # The sample tests, listed, opened and run in the bundle's programs. The
  # expected score of a sample answered with A throughout: the number of its
  # questions whose first answer is the correct one.
  for source in "$SAMPLES"/*.txt; do
    name=${source##*/}
    name=${name%.txt}
    score=$(awk -F '[{][;][}]' '/^\[Questions\]/ { on = 1; next } /^\[/ { on = 0 }
                               on && NF >= 3 && substr($3, 1, 1) == "1" { n++ } END { print n + 0 }' "$source")
    printf '%s\n' "listed $name" >> "$WORK/listed"
    printf '%s\n' "opened $name" >> "$WORK/opened"
    printf '%s\n' "score $name $score" >> "$WORK/scores"
  done
  [ "$(wc -l < "$WORK/listed")" -ge 3 ] || fail "fewer than three sample sources in $SAMPLES"
  ls "$BUNDLE/Tests" | sed -n 's/\.test$//p' | sed 's/^/listed /' | sort > "$WORK/listed.bundle"
  sort "$WORK/listed" | cmp -s - "$WORK/listed.bundle" \
    || { cat "$WORK/listed.bundle"; fail "the bundle's Tests folder does not hold the samples"; }

  for program in Zentavo Brovana; do
    report="$WORK/$program.report"
    status=0
    timeout 120 env BUNDLE_PROBE_REPORT="$report" LD_PRELOAD="$PROBE" QT_QPA_PLATFORM=offscreen \
      "$BUNDLE/$program" > "$WORK/$program-probe.log" 2>&1 || status=$?
    [ -f "$report" ] || { cat "$WORK/$program-probe.log"; fail "the probe did not run in $program"; }
    if grep '^FAIL' "$report"; then fail "$program did not handle the sample tests"; fi
    [ "$status" -eq 0 ] || { cat "$WORK/$program-probe.log"; fail "$program ended with status $status"; }
    grep '^listed ' "$report" | sort | cmp -s - "$WORK/listed.bundle" || { cat "$report"; fail "$program did not list the samples"; }
    if [ "$program" = Zentavo ]; then expected="$WORK/opened"; kind=opened; else expected="$WORK/scores"; kind=score; fi
    grep "^$kind " "$report" | sort > "$WORK/$program.$kind"
    sort "$expected" | cmp -s - "$WORK/$program.$kind" \
      || { echo "expected:"; sort "$expected"; echo "got:"; cat "$report"; fail "$program did not handle every sample as expected"; }
    grep -qxF "printing $BUNDLE/plugins/printsupport/libcupsprintersupport.so" "$report" \
      || { cat "$report"; fail "$program did not load the bundle's print support plugin"; }
    echo "$program: listed the $(grep -c '^listed ' "$report") samples and $([ "$program" = Zentavo ] && echo "opened each for editing" || echo "ran each to the expected score")"
  done
  exit 0
fi

# ---------------------------------------------------------------------------
# Outside: pack, unpack, check the files, then enter the namespace.
build=$1
probe=$2
samples=$3
qt_libs=$4
qt_plugins=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The portable archive alone: deb_test.sh checks the Debian package.
ZENTAVO_PORTABLE_ONLY=1 cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
set -- "$work"/out/*.tar.gz
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .tar.gz: $*"
archive=$1
unpacked="$work/Školské programy"
mkdir "$unpacked"
tar -xzf "$archive" -C "$unpacked"
bundle="$unpacked/$(basename "$archive" .tar.gz)"
[ -d "$bundle" ] || fail "the archive has no folder $(basename "$archive" .tar.gz)"
echo "bundle: $(basename "$archive"), $(($(stat -c %s "$archive") / 1024)) KiB packed," \
     "$(($(du -sk "$bundle" | cut -f1) / 1024)) MiB unpacked"

for file in Zentavo Brovana qt.conf LICENSE README.txt install-menu-entries.sh remove-menu-entries.sh \
            lib/libQt6Core.so.6 plugins/platforms/libqxcb.so plugins/platforms/libqwayland-generic.so \
            plugins/platforms/libqoffscreen.so; do
  [ -e "$bundle/$file" ] || fail "the bundle has no $file"
done
[ "$(find "$bundle/Tests" -name '*.test' | wc -l)" -ge 3 ] || fail "the bundle has no sample tests"

# Desktop metadata and icons.
for id in org.example.zentavo.zentavo org.example.zentavo.brovana; do
  desktop-file-validate "$bundle/share/applications/$id.desktop" || fail "$id.desktop is not valid"
  appstreamcli validate --no-net --pedantic "$bundle/share/metainfo/$id.metainfo.xml" > "$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "$id.metainfo.xml is not valid"; }
  grep -q '^Icon='"$id"'$' "$bundle/share/applications/$id.desktop" || fail "$id.desktop does not name its icon"
  for size in 16 22 24 32 48 64 128 256; do
    png="$bundle/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ -f "$png" ] || fail "no $size px icon of $id"
    # Width and height: the PNG header's bytes 17 to 24, two big-endian
    # 32-bit numbers.
    dimensions=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' \n' '  ')
    side=" 0 0 $((size / 256)) $((size % 256))"
    [ "$dimensions" = "$side$side " ] || fail "the $size px icon of $id has the header bytes$dimensions"
  done
  [ -f "$bundle/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon of $id"
done
echo "desktop entries, AppStream metadata and icons are valid"

# The probe goes where LD_PRELOAD can name it: a path without spaces.
mkdir "$work/probe"
cp "$probe" "$work/probe/"

if [ "$(id -u)" -eq 0 ]; then
  namespace="unshare --mount --propagation private"
else
  namespace="unshare --map-root-user --mount --propagation private"
fi
if ! reason=$($namespace true 2>&1); then
  echo "SKIP: cannot make a private mount namespace to hide the system's Qt ($namespace: $reason)"
  exit 77
fi
status=0
WORK=$work BUNDLE=$bundle PROBE="$work/probe/${probe##*/}" SAMPLES=$samples QT_LIBS=$qt_libs QT_PLUGINS=$qt_plugins \
  $namespace sh "$0" --hidden || status=$?
[ "$status" -eq 0 ] || exit "$status"
echo "bundle test passed"
