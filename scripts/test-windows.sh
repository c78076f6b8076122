#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: the core, platform,
# question-bank and PDF tests cross-built for Windows, the sample tests
# compared byte for byte with the Linux build's, and the portable folder's
# test (both programs started from the unzipped folder on Xvfb, the
# editor's command line on Windows paths). Run ./scripts/build-windows.sh
# first (or build-windows.sh --test).
#
#   --screenshots   also leaves a screenshot of each program under Wine in
#                   docs/images (Brovana-wine.png, Zentavo-wine.png)
#   --ci            what ./scripts/test.sh runs: builds for Windows and runs
#                   these tests when Qt for Windows is cached; otherwise says
#                   plainly that they are skipped and why, and succeeds
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${WIN_BUILD_DIR:-$ROOT/build-win}"
started=$SECONDS

if [[ "${1:-}" == "--ci" ]]; then
  # Building Qt for Windows from nothing takes 48 minutes of CPU time (95
  # minutes measured on two cores shared with other work), too much to add
  # to a CI run on top of the Linux part; only a cached Qt is used here.
  if ! "$ROOT/scripts/setup-windows.sh" --cached; then
    echo "=================================================================="
    echo "VYNECHANÉ: zostavenie a testy pre Windows (pod Wine)."
    echo "Qt 6.4.2 pre Windows ešte nie je zostavené a uložené; zostaviť ho"
    echo "stojí 48 minút procesorového času (na dvoch jadrách pol hodiny až"
    echo "vyše hodiny), čo sa do behu CI popri testoch pre Linux nezmestí."
    echo "Zostavte ho raz: ./scripts/setup-windows.sh (alebo celé"
    echo "./scripts/build-windows.sh --test); ďalšie behy CI ho použijú."
    echo "=================================================================="
    exit 0
  fi
  "$ROOT/scripts/build-windows.sh"
  exec "$0"
fi
[[ -x "$BUILD/wine-run.sh" ]] || { echo "test-windows.sh: $BUILD nie je zostavené; najprv ./scripts/build-windows.sh" >&2; exit 1; }
if [[ "${1:-}" == "--screenshots" ]]; then export ZENTAVO_SCREENSHOTS="$ROOT/docs/images"; fi

# An X display (Xvfb) for all of it, unless there is one: the programs show
# their windows on it, and the editor's --pdf, with the windows platform,
# wants one under Wine even without a window. Wine's desktop process keeps
# the display it was started on, so everything runs on this one.
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
source "$ROOT/packaging/windows/xvfb.sh"
start_xvfb_unless_displayed

WINEPREFIX="$(sed -n 's/^ZENTAVO_WINEPREFIX:PATH=//p' "$BUILD/CMakeCache.txt")"
export WINEPREFIX
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The build's own Wine prefix, made once: Wine's first start sets it up.
# Windows' fonts are not in it: Arial, Arial Narrow and Courier New, which
# the programs ask for, are drawn with the Liberation fonts of the same
# measures.
if [[ ! -f "$WINEPREFIX/.zentavo-ready" ]]; then
  echo "Pripravujem Wine ($WINEPREFIX)"
  LC_ALL=sk_SK.UTF-8 wineboot -i >/dev/null 2>&1 || true
  for pair in "Arial=Liberation Sans" "Arial Narrow=Liberation Sans Narrow" "Courier New=Liberation Mono" \
              "Times New Roman=Liberation Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.zentavo-ready"
fi
# One Wine server for all the tests: each start then takes a fraction of a
# second instead of seconds.
wineserver -p
# The first program started brings up Wine's own services; they would keep
# the output pipe of whichever test started them open.
"$BUILD/wine-run.sh" cmd /c exit </dev/null >/dev/null 2>&1 || true

status=0
ctest --test-dir "$BUILD" --output-on-failure --parallel 2 || status=$?
echo "Testy pre Windows pod Wine trvali $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
exit $status
