#!/bin/sh
# The Debian package, end to end: makes it from the build (its programs
# built with Debian's hardening flags in a build folder of their own), checks
# its name, files, dependencies and programs (stripped, no run path, and
# hardened: bound at start, read-only relocations, position independent, a
# stack protector and fortified C library calls), runs lintian on it (an
# error, a warning or a hardening tag fails), and then installs it
# with apt into a throw-away copy of this machine's system: in a private
# mount namespace, an overlay over / whose changes go to a temporary folder
# and vanish with it, entered with chroot. So the test never changes the
# machine, and runs beside the other tests (and other runs of itself); the
# copy's package database is a snapshot taken while no apt runs here. There:
#   - the files are in their places, the desktop entries and the AppStream
#     metadata are valid;
#   - the lower-case commands zentavo and brovana start the programs;
#   - each menu entry's Exec line, run as the desktop runs it, starts the
#     program from /usr/bin with an empty home (driven from inside by
#     bundle_probe): the editor makes ~/.local/share/zentavo-brovana/Tests
#     with the samples, lists them and opens each; a test written there by
#     `Zentavo --convert` is listed and run by the trainer with the samples;
#     both load Qt's print support from the system;
#   - `apt-get remove` leaves no file, link or folder behind in /usr.
# Without a private mount namespace, or in a sanitizer build (whose programs
# are not what users install), the test is skipped (exit status 77) and says
# why.
#
#   deb_test.sh <deb settings> <make_deb.cmake> <package file name> <bundle_probe module>
#               <samples folder> <sanitizer build: ON or OFF>
set -eu

fail() { echo "FAIL: $*"; exit 1; }

# ---------------------------------------------------------------------------
# Inside the copy of the system (chroot), as root.
if [ "${1:-}" = --installed ]; then
  export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
  export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS DISPLAY WAYLAND_DISPLAY LD_LIBRARY_PATH QT_PLUGIN_PATH
  package=zentavo-brovana
  ! dpkg-query -W -f='${Status}' "$package" 2> /dev/null | grep -q installed \
    || fail "$package is installed on this machine already; the test needs a system without it"

  # The package's own dependencies are all this needs; apt would fetch the
  # missing ones (on this machine the build installed them). Man-db's index
  # is not updated in this throw-away copy, which only saves time.
  echo "man-db man-db/auto-update boolean false" | debconf-set-selections
  apt-get install -y -q --no-install-recommends -o Dpkg::Options::=--force-unsafe-io "$DEB" > "$WORK/apt.log" 2>&1 \
    || { cat "$WORK/apt.log"; fail "apt-get install $DEB failed"; }
  dpkg-query -W -f='${Status}\n' "$package" | grep -qx 'install ok installed' || fail "$package is not installed"
  echo "installed with apt-get install"

  for file in /usr/bin/Zentavo /usr/bin/Brovana /usr/bin/zentavo /usr/bin/brovana \
              /usr/share/applications/org.example.zentavo.zentavo.desktop \
              /usr/share/applications/org.example.zentavo.brovana.desktop \
              /usr/share/metainfo/org.example.zentavo.zentavo.metainfo.xml \
              /usr/share/metainfo/org.example.zentavo.brovana.metainfo.xml \
              /usr/share/icons/hicolor/scalable/apps/org.example.zentavo.zentavo.svg \
              /usr/share/icons/hicolor/48x48/apps/org.example.zentavo.brovana.png \
              /usr/share/doc/$package/copyright /usr/share/doc/$package/changelog.Debian.gz \
              /usr/share/man/man1/Zentavo.1.gz /usr/share/man/man1/Brovana.1.gz \
              /usr/share/man/sk/man1/Zentavo.1.gz /usr/share/man/sk/man1/Brovana.1.gz \
              /usr/share/man/man1/zentavo.1.gz /usr/share/man/man1/brovana.1.gz \
              /usr/share/man/sk/man1/zentavo.1.gz /usr/share/man/sk/man1/brovana.1.gz; do
    [ -f "$file" ] || fail "the installed package has no $file"
  done
  samples=/usr/share/$package/Tests
  ls "$samples" | sed -n 's/\.test$//p' | sort > "$WORK/samples"
  [ "$(wc -l < "$WORK/samples")" -ge 3 ] || fail "fewer than three samples in $samples"
  for id in org.example.zentavo.zentavo org.example.zentavo.brovana; do
    desktop-file-validate "/usr/share/applications/$id.desktop" || fail "the installed $id.desktop is not valid"
    appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" > "$WORK/appstream.log" 2>&1 \
      || { cat "$WORK/appstream.log"; fail "the installed $id.metainfo.xml is not valid"; }
  done

  # An empty home, as a new user has it.
  home="$WORK/home"
  mkdir -m 700 "$home"
  tests="$home/.local/share/$package/Tests"

  # A menu entry's program, started as the desktop starts it: its Exec line
  # without field codes, through the shell's search in PATH.
  from_menu() {
    id=$1 report=$2
    exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
    [ -n "$exec_line" ] || fail "$id.desktop has no Exec line"
    command=$(printf '%s' "$exec_line" | sed 's/ *%[fFuUdDnNickvm]//g')
    status=0
    HOME=$home BUNDLE_PROBE_REPORT=$report LD_PRELOAD=$PROBE QT_QPA_PLATFORM=offscreen \
      timeout 120 sh -c "exec $command" > "$report.log" 2>&1 || status=$?
    [ -f "$report" ] || { cat "$report.log"; fail "the probe did not run in the program of $id.desktop"; }
    if grep '^FAIL' "$report"; then cat "$report.log"; fail "the program of $id.desktop failed"; fi
    [ "$status" -eq 0 ] || { cat "$report.log"; fail "the program of $id.desktop ended with status $status"; }
  }
  # Checks the program file and the list of a probe's report.
  check_report() {
    report=$1 program=$2 listed=$3
    grep -qx "program /usr/bin/$program" "$report" || { cat "$report"; fail "the menu entry did not start /usr/bin/$program"; }
    sed -n 's/^listed //p' "$report" | sort | cmp -s - "$listed" \
      || { echo "expected:"; cat "$listed"; echo "got:"; cat "$report"; fail "$program did not list the tests of $tests"; }
    grep -qx "printing /usr/lib/.*/qt6/plugins/printsupport/libcupsprintersupport.so" "$report" \
      || { cat "$report"; fail "$program did not load the system's print support plugin"; }
  }

  # The editor first: it makes the user's folder with the samples.
  from_menu org.example.zentavo.zentavo "$WORK/zentavo.report"
  check_report "$WORK/zentavo.report" Zentavo "$WORK/samples"
  sed -n 's/^opened //p' "$WORK/zentavo.report" | sort | cmp -s "$WORK/samples" - \
    || { cat "$WORK/zentavo.report"; fail "the editor did not open every sample for editing"; }
  for sample in "$samples"/*.test; do
    cmp -s "$sample" "$tests/${sample##*/}" || fail "the sample ${sample##*/} was not copied into $tests"
  done
  echo "Zentavo from its menu entry: made $tests with the $(wc -l < "$WORK/samples") samples, listed and opened them"

  # A test written by the editor's command line into the user's folder.
  printf '%s\n' "Koľko je 2 + 2?" "A. 4" "B. 5" "C. 22" "D. 3" "ANSWER: A" "" \
                "Hlavné mesto Slovenska je" "A. Košice" "B. Bratislava" "C. Žilina" "D. Nitra" "ANSWER: B" \
                > "$WORK/otazky.txt"
  HOME=$home Zentavo --convert "$WORK/otazky.txt" "$tests/x.test" > "$WORK/convert.log" 2>&1 \
    || { cat "$WORK/convert.log"; fail "Zentavo --convert into $tests failed"; }
  { cat "$WORK/samples"; echo x; } | sort > "$WORK/with-x"

  # The trainer lists the samples and the new test, and runs each: answered
  # with A throughout, a test scores the number of its questions whose
  # first answer is right.
  from_menu org.example.zentavo.brovana "$WORK/brovana.report"
  check_report "$WORK/brovana.report" Brovana "$WORK/with-x"
  for source in "$SAMPLES"/*.txt; do
    name=${source##*/}
    name=${name%.txt}
    awk -F '[{][;][}]' -v name="$name" '/^\[Questions\]/ { on = 1; next } /^\[/ { on = 0 }
        on && NF >= 3 && substr($3, 1, 1) == "1" { n++ } END { print "score " name " " n + 0 }' "$source"
  done > "$WORK/scores"
  echo "score x 1" >> "$WORK/scores"
  sort "$WORK/scores" > "$WORK/scores.expected"
  grep '^score ' "$WORK/brovana.report" | sort | cmp -s "$WORK/scores.expected" - \
    || { echo "expected:"; cat "$WORK/scores.expected"; echo "got:"; cat "$WORK/brovana.report"; fail "the trainer did not run every test to its score"; }
  echo "Brovana from its menu entry: listed the samples and the test written by Zentavo --convert, ran each to its score"

  # A home where the folder cannot be made (a file named .local): the
  # program says so in a message (the probe writes it down and closes it),
  # shows an empty list and closes cleanly.
  blocked="$WORK/blocked-home"
  mkdir -m 700 "$blocked"
  : > "$blocked/.local"
  status=0
  HOME=$blocked BUNDLE_PROBE_REPORT="$WORK/blocked.report" LD_PRELOAD=$PROBE QT_QPA_PLATFORM=offscreen \
    timeout 120 Brovana > "$WORK/blocked.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { cat "$WORK/blocked.log" "$WORK/blocked.report"; fail "Brovana ended with status $status in a home where its folder cannot be made"; }
  grep -qxF "FAIL message box: Priečinok na testy $blocked/.local/share/$package/Tests sa nepodarilo vytvoriť. Zoznam testov zostane prázdny." \
    "$WORK/blocked.report" || { cat "$WORK/blocked.report"; fail "Brovana did not say that its folder cannot be made"; }
  if grep -q '^listed ' "$WORK/blocked.report"; then cat "$WORK/blocked.report"; fail "Brovana listed tests without a folder"; fi
  echo "Brovana in a home where the folder cannot be made: said so, listed nothing, closed cleanly"

  # The commands in lower case: the editor's command line answers through
  # zentavo as through Zentavo, and brovana starts the trainer, which lists
  # the user's tests.
  for option in --help --version; do
    Zentavo "$option" > "$WORK/Zentavo$option" 2>&1 || fail "Zentavo $option failed: $(cat "$WORK/Zentavo$option")"
    status=0
    zentavo "$option" > "$WORK/zentavo$option" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { cat "$WORK/zentavo$option"; fail "zentavo $option ended with status $status"; }
    cmp -s "$WORK/Zentavo$option" "$WORK/zentavo$option" \
      || { cat "$WORK/zentavo$option"; fail "zentavo $option did not print what Zentavo $option prints"; }
  done
  grep -qx "Zentavo 1.0" "$WORK/zentavo--version" || fail "zentavo --version printed $(cat "$WORK/zentavo--version")"
  status=0
  HOME=$home BUNDLE_PROBE_REPORT="$WORK/brovana-command.report" LD_PRELOAD=$PROBE QT_QPA_PLATFORM=offscreen \
    timeout 120 brovana > "$WORK/brovana-command.log" 2>&1 || status=$?
  check_report "$WORK/brovana-command.report" Brovana "$WORK/with-x"
  if grep '^FAIL' "$WORK/brovana-command.report"; then cat "$WORK/brovana-command.log"; fail "brovana failed"; fi
  [ "$status" -eq 0 ] || { cat "$WORK/brovana-command.log"; fail "brovana ended with status $status"; }
  echo "zentavo --help and --version answer as Zentavo's; brovana started /usr/bin/Brovana, which listed the tests"

  apt-get remove -y -q "$package" > "$WORK/remove.log" 2>&1 || { cat "$WORK/remove.log"; fail "apt-get remove failed"; }
  ! dpkg-query -W -f='${Status}' "$package" 2> /dev/null | grep -q 'ok installed' || fail "$package is still installed"
  for link in /usr/bin/zentavo /usr/bin/brovana /usr/share/man/man1/zentavo.1.gz /usr/share/man/sk/man1/brovana.1.gz; do
    if [ -e "$link" ] || [ -L "$link" ]; then fail "$link is left after apt-get remove"; fi
  done
  echo "removed with apt-get remove"
  exit 0
fi

# ---------------------------------------------------------------------------
# Inside the private mount namespace: the copy of the system, entered.
if [ "${1:-}" = --namespace ]; then
  root="$WORK/root"
  mkdir "$root" "$WORK/upper" "$WORK/overlay-work"
  if ! reason=$(mount -t overlay overlay -o "lowerdir=/,upperdir=$WORK/upper,workdir=$WORK/overlay-work" "$root" 2>&1); then
    echo "SKIP: cannot lay an overlay over / to install the package into a copy of the system ($reason)"
    exit 77
  fi
  for folder in proc sys dev; do
    mount --rbind "/$folder" "$root/$folder" || fail "could not mount /$folder in the copy"
  done
  mount -t tmpfs tmpfs "$root/run" || fail "could not mount /run in the copy"
  # The package database of the copy is the snapshot taken while this
  # system's was at rest, not this system's own, which another apt run
  # may be changing meanwhile.
  mount --bind "$WORK/dpkg" "$root/var/lib/dpkg" || fail "could not mount the package database in the copy"
  # The test's folder, as the copy sees it: written there, not here.
  exec chroot "$root" /bin/sh "$SCRIPT" --installed
fi

# ---------------------------------------------------------------------------
# Outside: make the package, check it, then enter the copy of the system.
settings=$1
make_deb=$2
expected_name=$3
probe=$4
samples=$5
sanitizer=$6

if [ "$sanitizer" = ON ]; then
  echo "SKIP: a sanitizer build's programs are not packaged; the normal build's test checks the package"
  exit 77
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package into a copy of the system needs root"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -DDEB_SETTINGS="$settings" -DOUTPUT_DIR="$work/out" -P "$make_deb" > "$work/make.log" 2>&1 \
  || { cat "$work/make.log"; fail "the Debian package was not made"; }
deb="$work/out/$expected_name"
[ -f "$deb" ] || { ls "$work/out"; fail "no $expected_name"; }
[ "$(ls "$work/out")" = "$expected_name" ] || { ls -a "$work/out"; fail "more than the package was left in the output folder"; }
echo "made $expected_name, $(($(stat -c %s "$deb") / 1024)) KiB"

# Nothing bundled: no library, no Qt plugin; the programs are stripped and
# have no run path, and the dependencies name the distribution's Qt.
dpkg-deb --contents "$deb" > "$work/contents"
if grep -E '\.so(\.|$)|/lib/' "$work/contents"; then fail "the package carries libraries"; fi
dpkg-deb --field "$deb" Depends > "$work/depends"
tr ',' '\n' < "$work/depends" | sed -e 's/^ *//' -e 's/[ (].*//' > "$work/depends.names"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libicu72; do
  grep -qxF "$needed" "$work/depends.names" || fail "Depends does not name $needed: $(cat "$work/depends")"
done
dpkg-deb --extract "$deb" "$work/extracted"
for program in Zentavo Brovana; do
  elf="$work/extracted/usr/bin/$program"
  readelf -d "$elf" > "$work/dynamic"
  if grep -Eq 'RPATH|RUNPATH' "$work/dynamic"; then fail "$program has a run path"; fi
  if readelf -S "$elf" | grep -Eq '\.symtab|\.debug_'; then fail "$program is not stripped"; fi
  # Hardened as Debian's packages are (dpkg-buildflags with hardening=+all):
  # relocations resolved at start and then read-only (-z now, -z relro),
  # position independent, functions with buffers guarded by the stack
  # protector, and C library calls whose sizes are not known when compiling
  # checked at run time (_FORTIFY_SOURCE, the __*_chk functions).
  grep -Eq '\(FLAGS_1\) +Flags:.* NOW( |$)' "$work/dynamic" || fail "$program is not bound at start (no -z now): $(grep FLAGS "$work/dynamic")"
  grep -Eq '\(FLAGS_1\) +Flags:.* PIE( |$)' "$work/dynamic" || fail "$program is not position independent: $(grep FLAGS "$work/dynamic")"
  readelf -lW "$elf" | grep -q 'GNU_RELRO' || fail "$program has no read-only relocations (no -z relro)"
  readelf --dyn-syms -W "$elf" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' > "$work/imports"
  grep -qx '__stack_chk_fail' "$work/imports" || fail "$program has no stack protector"
  grep -Ex '__[a-z0-9_]+_chk' "$work/imports" | grep -vx '__stack_chk_fail' > "$work/fortified" \
    || fail "$program calls no fortified function (no _FORTIFY_SOURCE)"
  echo "$program: bound at start, RELRO, PIE, stack protector, fortified $(tr '\n' ' ' < "$work/fortified")"
done
# The lower-case commands and their manual pages: relative links beside the
# programs' own.
for link in usr/bin/zentavo:Zentavo usr/bin/brovana:Brovana \
            usr/share/man/man1/zentavo.1.gz:Zentavo.1.gz usr/share/man/man1/brovana.1.gz:Brovana.1.gz \
            usr/share/man/sk/man1/zentavo.1.gz:Zentavo.1.gz usr/share/man/sk/man1/brovana.1.gz:Brovana.1.gz; do
  path=$work/extracted/${link%%:*}
  [ -L "$path" ] || fail "the package has no link ${link%%:*}"
  [ "$(readlink "$path")" = "${link#*:}" ] || fail "${link%%:*} points to $(readlink "$path"), not ${link#*:}"
  [ -f "$path" ] || fail "${link%%:*} points to nothing"
done
echo "Depends: $(cat "$work/depends")"

# lintian: no errors, no warnings, and none of its hardening tags (which
# are information only, for packages that leave out a hardening flag).
command -v lintian > /dev/null || fail "lintian is missing (Debian: lintian; scripts/setup.sh installs it)"
lintian --fail-on error,warning --display-info --suppress-tags initial-upload-closes-no-bugs "$deb" > "$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
cat "$work/lintian.log"
if grep -E '^[A-Z]: [^ ]+: hardening-' "$work/lintian.log"; then fail "lintian finds the programs not hardened"; fi
echo "lintian: no errors, no warnings, no hardening tags"

if ! reason=$(unshare --mount --propagation private true 2>&1); then
  echo "SKIP: cannot make a private mount namespace to install the package into a copy of the system ($reason)"
  exit 77
fi
# A snapshot of this system's package database for the copy, taken while no
# apt or dpkg runs here (another session may be installing packages): the
# lock is free before and after the copy, and the database is consistent.
dpkg_busy() { lslocks -n -o PATH 2> /dev/null | grep -q '^/var/lib/dpkg/lock'; }
tries=0
while :; do
  if ! dpkg_busy; then
    rm -rf "$work/dpkg"
    cp -a /var/lib/dpkg "$work/dpkg"
    if ! dpkg_busy && [ -z "$(dpkg --audit 2>&1)" ]; then break; fi
  fi
  tries=$((tries + 1))
  [ "$tries" -le 300 ] || fail "the package database of this system stayed busy or inconsistent for 10 minutes: $(dpkg --audit 2>&1 | head -5)"
  [ "$tries" -ne 1 ] || echo "waiting for apt or dpkg on this system to finish"
  sleep 2
done

mkdir "$work/probe"
cp "$probe" "$work/probe/"
status=0
WORK=$work SCRIPT=$(readlink -f "$0") DEB=$deb PROBE="$work/probe/${probe##*/}" SAMPLES=$samples \
  unshare --mount --propagation private sh "$0" --namespace || status=$?
[ "$status" -eq 0 ] || exit "$status"

# What the copy of the system wrote in /usr is in the overlay's upper folder:
# a path there that this system does not have was made by installing or
# removing the package and is left behind. (Caches that triggers rewrote
# exist here too; a removed path shows as a whiteout, a character device.)
find "$work/upper/usr" ! -type c 2> /dev/null | while IFS= read -r path; do
  system=${path#"$work/upper"}
  [ -e "$system" ] || [ -L "$system" ] || echo "$system"
done > "$work/left"
[ ! -s "$work/left" ] || { cat "$work/left"; fail "apt-get remove left these behind in /usr"; }
echo "nothing of the package left in /usr"
echo "Debian package test passed"
