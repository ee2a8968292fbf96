#!/usr/bin/env bash
# Writes screenshots of the desktop program on the demo house into a folder:
#   tools/screenshots.sh [OUTPUT_DIR] [BUILD_DIR]
# (defaults: build/screenshots and build/release). It builds the program first, then runs the
# screenshot tool under Xvfb when xvfb-run is installed, else on Qt's offscreen platform.
#
#   tools/screenshots.sh --manual [BUILD_DIR]
# writes the pictures of the manual instead: one of every window and form, into
# data/manual/obrazky/okna (the old ones are removed first), with Czech number formats, and
# optimised with optipng. Run it again when a window changes and commit the pictures with it.
set -euo pipefail
cd "$(dirname "$0")/.."

manual=false
if [ "${1:-}" = "--manual" ]; then
  manual=true
  shift
  out=data/manual/obrazky/okna
  build=${1:-build/release}
else
  out=${1:-build/screenshots}
  build=${2:-build/release}
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELVO_TESTS=OFF
fi
cmake --build "$build" --target belvo-screenshots demo_projects

# Runs the tool with its arguments under Xvfb (a screen of WIDTHxHEIGHT), or offscreen, with the
# variables of `tool_env` (NAME=VALUE ...).
tool_env=()
run() {
  local screen=$1
  shift
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 ${screen}x24" env "${tool_env[@]}" "$build/tools/belvo-screenshots" "$@"
  else
    env QT_QPA_PLATFORM=offscreen "${tool_env[@]}" "$build/tools/belvo-screenshots" "$@"
  fi
}

if $manual; then
  mkdir -p "$out"
  rm -f "$out"/*.png
  # The program as a Czech user sees it: "10 500", "12,50".
  tool_env=(LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8)
  run 1600x1000 --manual "$build/data" "$out"
  if command -v optipng >/dev/null; then
    optipng -quiet -o2 -strip all "$out"/*.png
  else
    echo "optipng is not installed: the pictures are not optimised (apt-get install optipng)" >&2
  fi
  du -ch "$out"/*.png | tail -n 1
  echo "Pictures of the manual in $out"
  exit 0
fi

mkdir -p "$out"
# Once at 100 % and once at 200 % scale (into OUTPUT_DIR/200), as on a high-resolution screen.
mkdir -p "$out/200"
run 1400x1000 "$build/data" "$out"
tool_env=(QT_SCALE_FACTOR=2)
run 2800x2000 "$build/data" "$out/200"
echo "Screenshots in $out"
