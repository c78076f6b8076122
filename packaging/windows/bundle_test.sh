#!/usr/bin/env bash
# The portable Windows folder under Wine, as a teacher would use it:
#
#   bundle_test.sh ZIP WINE_RUN [LINUX_BUILD]
#
# It unzips ZIP into a path with spaces and Slovak letters, checks that the
# folder holds what the programs load and nothing else, runs the editor's
# command line (--convert, --check, --pdf) on Windows paths, passes tests
# between this Windows build and the Linux build (LINUX_BUILD, when given)
# and compares their bytes, and starts both programs on an Xvfb display
# until their windows show. With ZENTAVO_SCREENSHOTS=folder it leaves a
# screenshot of each window there. Only the DLLs of the folder are used:
# WINEPATH is empty. It runs on $DISPLAY, or on an Xvfb of its own.
set -euo pipefail

zip="$1"
wine_run="$2"
linux="${3:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

fail() { echo "bundle_test: $*" >&2; exit 1; }
[[ -f "$zip" ]] || fail "$zip chýba; najprv ./scripts/build-windows.sh"

work="$(mktemp -d)"
xvfb=""
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

place="$work/Školské programy/Zentavo a Brovana (skúška)"
mkdir -p "$place"
unzip -q "$zip" -d "$place"
app="$place/$(basename "$zip" .zip)"
[[ -d "$app" ]] || fail "v zipe chýba priečinok $(basename "$zip" .zip)"

# What the folder holds: the programs, their notes and samples, and the DLLs
# and plugins they load, nothing more.
expected="CITAJMA.txt Brovana.exe Zentavo.exe Qt6Core.dll Qt6Gui.dll Qt6PrintSupport.dll Qt6Widgets.dll
libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll"
for sample in "$here"/../../samples/*.txt; do expected+=" Tests/$(basename "$sample" .txt).test"; done
actual="$(cd "$app" && find . -type f | sed 's|^\./||' | sort)"
wanted="$(tr ' ' '\n' <<<"$expected" | sed '/^$/d' | sort)"
if [[ "$actual" != "$wanted" ]]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "priečinok nemá presne očakávané súbory (< chýba, > navyše)"
fi
# Every DLL that a shipped file imports is shipped or is one of Windows' own.
for file in "$app"/*.exe "$app"/*.dll "$app"/*/*.dll; do
  while read -r dll; do
    [[ -n "$(find "$app" -maxdepth 1 -iname "$dll")" ]] && continue
    case "${dll,,}" in
      qt6*|lib*) fail "$(basename "$file") potrebuje $dll, ktorá v priečinku nie je" ;;
    esac
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

# A Windows path of a Linux one: Wine's drive Z: is the Linux root.
winpath() { local path="Z:$1"; echo "${path//\//\\}"; }

# The programs find their DLLs in their own folder only.
export ZENTAVO_WINEPATH=""
# The windows platform plugin, the one the folder carries, on our display.
export WINEQT_QPA_PLATFORM=windows
# (scripts/test-windows.sh gives its display; alone, the test makes one.)
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb_unless_displayed

run() { "$wine_run" "$@"; }
zentavo_win="$app/Zentavo.exe"
tests_win="$(winpath "$app/Tests")"

echo "== príkazový riadok na cestách Windows"
bank="$work/Otázky z Aikenu.txt"
cat > "$bank" <<'AIKEN'
Ktoré mesto je hlavným mestom Slovenska?
A. Košice
B. Bratislava
C. Žilina
D. Nitra
ANSWER: B

Ktorá rieka preteká Bratislavou?
A. Dunaj
B. Váh
C. Hron
D. Ipeľ
ANSWER: A

Ktorý vrch je najvyšší na Slovensku?
A. Kriváň
B. Rysy
C. Gerlachovský štít
D. Ďumbier
ANSWER: C
AIKEN
run "$zentavo_win" --convert "$(winpath "$bank")" "$tests_win\\Skúška_zo_školy.test" --name "Skúška" \
  || fail "--convert skončil s chybou"
[[ -s "$app/Tests/Skúška_zo_školy.test" ]] || fail "--convert nezapísal test"
out="$(run "$zentavo_win" --check "$tests_win\\Skúška_zo_školy.test" 2>&1)" || fail "--check: $out"
echo "$out"
# A missing file: a clear message with the path as the user gave it, and a
# failure code.
if err="$(run "$zentavo_win" --check "$tests_win\\chýba.test" 2>&1)"; then fail "--check chýbajúceho súboru uspel"; fi
grep -qF 'chýba.test' <<<"$err" || fail "--check chýbajúceho súboru nepovedal, ktorý súbor: $err"
echo "$err"
run "$zentavo_win" --pdf "$tests_win\\Skúška_zo_školy.test" "$(winpath "$work")\\Skúška (hárok).pdf" \
  || fail "--pdf skončil s chybou"
[[ "$(head -c 5 "$work/Skúška (hárok).pdf")" == "%PDF-" ]] || fail "--pdf nezapísal PDF"
if command -v pdftotext >/dev/null; then
  pdftotext -enc UTF-8 "$work/Skúška (hárok).pdf" - | grep -q 'Skúška' || fail "v PDF chýba názov testu"
fi

if [[ -n "$linux" && -x "$linux/bin/Zentavo" ]]; then
  echo "== test z Windows v Linuxe a naopak, bajt po bajte"
  QT_QPA_PLATFORM=offscreen "$linux/bin/Zentavo" --check "$app/Tests/Skúška_zo_školy.test" \
    || fail "Linux nečíta test zapísaný vo Windows"
  # The same bank under the same file name (the name is written into the
  # test) in another folder, on the same day, with the same user settings:
  # today's date goes into the test with the date separator of the user's
  # language, and Wine runs as a Slovak Windows (wine-run.sh).
  mkdir -p "$work/z Linuxu"
  LC_ALL=sk_SK.UTF-8 QT_QPA_PLATFORM=offscreen "$linux/bin/Zentavo" --convert "$bank" "$work/z Linuxu/Skúška_zo_školy.test" --name "Skúška" \
    || fail "Linux nezapísal test"
  cmp "$app/Tests/Skúška_zo_školy.test" "$work/z Linuxu/Skúška_zo_školy.test" \
    || fail "test zapísaný vo Windows nie je ten istý súbor ako z Linuxu"
  run "$zentavo_win" --check "$(winpath "$work")\\z Linuxu\\Skúška_zo_školy.test" || fail "Windows nečíta test z Linuxu"
fi

echo "== oba programy sa spustia a ukážu okno"
for program in Brovana Zentavo; do
  # Started from another folder: the program finds its Tests beside itself.
  (cd "$work" && exec "$wine_run" "$app/$program.exe") >"$work/$program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  window=""
  for _ in $(seq 120); do
    window="$(xdotool search --onlyvisible --name "$program" 2>/dev/null | head -n1 || true)"
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/$program.log" >&2; fail "$program skončil skôr, ako ukázal okno"; }
    sleep 0.5
  done
  [[ -n "$window" ]] || { cat "$work/$program.log" >&2; fail "$program neukázal okno do minúty"; }
  geometry="$(xdotool getwindowgeometry "$window" | sed -n 's/^\s*Geometry: //p')"
  echo "$program: okno $geometry"
  sleep 3  # the pages built after the first frame, the list filled
  if [[ -n "${ZENTAVO_SCREENSHOTS:-}" ]]; then
    mkdir -p "$ZENTAVO_SCREENSHOTS"
    position="$(xdotool getwindowgeometry "$window" | sed -n 's/^\s*Position: \([0-9]*,[0-9]*\).*/\1/p')"
    import -window root -crop "${geometry}+${position%,*}+${position#*,}" +repage \
      "$ZENTAVO_SCREENSHOTS/${program,,}-wine.png"
  fi
  kill -0 "$pid" 2>/dev/null || fail "$program skončil"
  # Closing the X window does not end a program under Wine: it is ended
  # by its process.
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
echo "bundle_test: v poriadku"
