#!/usr/bin/env bash
# Checks the Debian package that `make package` built, as a new user's machine meets it:
#   1. lintian's verdict on the package (its report in OUT/lintian.txt);
#   2. a fresh Debian system (debootstrap, variant minbase, kept in OUT/base and copied anew for
#      every run into OUT/root) where apt installs the package with nothing but its declared
#      dependencies (no recommended packages);
#   3. there: both programs' --version, the manual pages and the demo data in place, the bill of
#      materials of the demo house printed by `belvo-cli proposal` and drawn as PDF;
#   4. the desktop program started on the demo house under Xvfb for a few seconds, which must
#      end by the timeout (exit 124), not by a crash; screenshots of it go to OUT/belvo-*.png.
# Run it by hand as root (it asks sudo otherwise); it is not part of `make test`.
#
#   tools/check_package.sh [--deb FILE] [--out DIR] [--suite NAME] [--mirror URL]
#
# Without --deb the newest build/package/belvo_*.deb is checked; OUT is build/package-root. The
# mirror is the one this machine's apt uses for the suite, unless --mirror names another.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
deb=""
out="$repo/build/package-root"
suite=bookworm
mirror=""
while [ $# -gt 0 ]; do
  case "$1" in
    --deb) deb=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --suite) suite=$2; shift 2 ;;
    --mirror) mirror=$2; shift 2 ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "check_package.sh: unknown argument \"$1\"" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" != 0 ]; then
  exec sudo "$0" --out "$out" --suite "$suite" ${deb:+--deb "$deb"} ${mirror:+--mirror "$mirror"}
fi

if [ -z "$deb" ]; then
  deb=$(ls -t "$repo"/build/package/belvo_*.deb 2>/dev/null | head -n 1 || true)
  [ -n "$deb" ] || { echo "check_package.sh: no build/package/belvo_*.deb; run make package first" >&2; exit 2; }
fi
[ -f "$deb" ] || { echo "check_package.sh: $deb does not exist" >&2; exit 2; }
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
mkdir -p "$out"

step() { printf '\n== %s\n' "$*"; }
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# The tools of this machine that the check needs.
missing=""
for p in debootstrap lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

step "The package: $(basename "$deb")"
dpkg-deb --field "$deb"

step "lintian"
# lintian ends with 1 when it finds an error; warnings and notes are shown and left to the reader.
lintian_status=0
lintian --info --display-info --pedantic "$deb" 2>&1 | grep -v '^running with root privileges' > "$out/lintian.txt" ||
  lintian_status=${PIPESTATUS[0]}
if [ -s "$out/lintian.txt" ]; then cat "$out/lintian.txt"; else echo "(no remarks)"; fi
[ "$lintian_status" = 0 ] || fail "lintian found errors (exit $lintian_status)"

# The mirror that this machine's apt takes the suite from: a deb822 source or a one-line source.
if [ -z "$mirror" ]; then
  mirror=$(awk -v suite="$suite" '
      /^URIs:/ { uri = $2 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) { print uri; exit } }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2; exit }' /etc/apt/sources.list)
fi
[ -n "$mirror" ] || { echo "check_package.sh: no apt source for $suite on this machine; give --mirror" >&2; exit 2; }

base="$out/base"
root="$out/root"
if [ ! -f "$base/.belvo-base-complete" ]; then
  step "A fresh $suite system (debootstrap --variant=minbase) in $base"
  rm -rf "$base"
  debootstrap --variant=minbase "$suite" "$base" "$mirror" > "$out/debootstrap.log" 2>&1 ||
    { tail -n 20 "$out/debootstrap.log"; echo "check_package.sh: debootstrap failed" >&2; exit 1; }
  touch "$base/.belvo-base-complete"
fi

# Every run starts from the untouched base system.
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
# A run that was killed may have left its mounts behind: they go before the old tree does.
for m in $(awk -v root="$root/" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r); do umount -l "$m"; done
if awk -v root="$root/" 'index($2, root) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
  echo "check_package.sh: something is still mounted under $root" >&2; exit 1
fi
rm -rf "$root"
cp -a "$base" "$root"
# debootstrap made the device nodes; the chroot gets its own proc, sys and shared memory (the host's
# /dev is not bound in, so nothing mounted inside can reach it).
for fs in proc sys dev/shm; do
  case "$fs" in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sysfs "$root/sys" ;;
    dev/shm) mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" ;;
  esac
  mounts+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service starts inside the chroot.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
                   DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt-get install ./$(basename "$deb") (without recommended packages)"
in_root apt-get update -qq
if in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$(basename "$deb")" > "$out/install.log" 2>&1; then
  grep -E '^([0-9]+ upgraded|Setting up belvo)' "$out/install.log"
else
  tail -n 30 "$out/install.log"
  fail "the package does not install"
  exit 1
fi

step "What the package put in place"
for f in /usr/bin/belvo /usr/bin/belvo-cli /usr/share/belvo/demo.dat /usr/share/belvo/demo-dum.kar \
         /usr/share/belvo/demo-garaz.kar /usr/share/belvo/manual/index.html \
         /usr/share/man/man1/belvo.1.gz /usr/share/man/man1/belvo-cli.1.gz \
         /usr/share/doc/belvo/copyright /usr/share/doc/belvo/changelog.Debian.gz \
         /usr/share/applications/belvo.desktop /usr/share/mime/packages/belvo.xml \
         /usr/share/icons/hicolor/scalable/apps/belvo.svg; do
  if [ -e "$root$f" ]; then echo "ok  $f"; else fail "$f is missing"; fi
done
# shared-mime-info's trigger has registered the project files' type.
if grep -q 'application/x-belvo-project:\*\.kar' "$root/usr/share/mime/globs2" 2>/dev/null; then
  echo "ok  *.kar is application/x-belvo-project in the MIME database"
else
  echo "(the MIME database does not list *.kar: shared-mime-info is not installed there)"
fi
in_root belvo --version || fail "belvo --version"
in_root belvo-cli --version || fail "belvo-cli --version"

step "belvo-cli proposal /usr/share/belvo/demo-dum.kar"
if in_root belvo-cli proposal /usr/share/belvo/demo-dum.kar --pdf /tmp/demo-dum.pdf > "$out/proposal.txt" 2> "$out/proposal.err"; then
  cat "$out/proposal.txt"
  [ -s "$out/proposal.txt" ] || fail "the proposal printed nothing"
  head -c 5 "$root/tmp/demo-dum.pdf" | grep -q '%PDF-' && echo "(the report drawn as PDF: $(stat -c %s "$root/tmp/demo-dum.pdf") bytes)" ||
    fail "no PDF of the report"
  cp "$root/tmp/demo-dum.pdf" "$out/demo-dum.pdf"
else
  cat "$out/proposal.err"
  fail "belvo-cli proposal ended with an error"
fi

step "The desktop program under Xvfb for a few seconds"
in_root apt-get install -y -qq --no-install-recommends xvfb xauth imagemagick xdotool > "$out/xvfb-install.log" 2>&1 ||
  { tail -n 20 "$out/xvfb-install.log"; fail "Xvfb could not be installed in the chroot"; }
rm -f "$root"/tmp/belvo-*.png
# The program runs until `timeout` ends it. A first start asks the user to review the settings:
# the screenshots show that message, then the settings dialog "Konfigurace" (Return on the
# message), then the main window on the demo house (a click on the dialog's OK, which stands
# 146 and 32 pixels from its right and bottom edges). Without a window manager the keys go to
# the window under the pointer, so the pointer rests in the middle of the screen.
gui_status=0
in_root xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
  timeout 20 belvo /usr/share/belvo/demo-dum.kar > /tmp/belvo.log 2>&1 & pid=$!
  sleep 5
  import -window root /tmp/belvo-1-start.png
  xdotool mousemove 640 400 key Return
  sleep 3
  import -window root /tmp/belvo-2-settings.png
  dialog=$(xdotool search --onlyvisible --name "^Konfigurace\$" | head -n 1)
  if [ -n "$dialog" ]; then
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove --window "$dialog" $((WIDTH - 146)) $((HEIGHT - 32)) click 1
  fi
  sleep 4
  import -window root /tmp/belvo-3-main.png
  xdotool search --onlyvisible --name "Belvo\$" getwindowname %@ > /tmp/belvo-windows.txt
  wait $pid' || gui_status=$?
cat "$root/tmp/belvo.log"
echo "exit status: $gui_status"
[ "$gui_status" = 124 ] || fail "belvo ended with $gui_status before the timeout (124)"
if grep -q '^demo-dum.kar' "$root/tmp/belvo-windows.txt" 2>/dev/null; then
  echo "main window: $(head -n 1 "$root/tmp/belvo-windows.txt")"
else
  fail "no main window on the demo house"
fi
for shot in belvo-1-start belvo-2-settings belvo-3-main; do
  if [ -s "$root/tmp/$shot.png" ]; then
    cp "$root/tmp/$shot.png" "$out/$shot.png"
    echo "screenshot: $out/$shot.png"
  else
    fail "no screenshot $shot.png"
  fi
done

step "Result"
if [ "$failures" = 0 ]; then
  echo "The package installs on a fresh $suite system and both programs run."
else
  echo "$failures check(s) failed."
  exit 1
fi
