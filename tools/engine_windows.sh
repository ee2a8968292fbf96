#!/usr/bin/env bash
# The engine on Windows: cross-builds the engine (belvo_core, belvo_system), its tests and two
# small programs over it with MinGW-w64 and runs them under Wine.
#
#   tools/engine_windows.sh [--build DIR] [--linux-build DIR]
#
#   --build DIR        the cross tree (default build/windows): GoogleTest built from Debian's
#                      sources in DIR/googletest, the engine in DIR/engine, the Wine prefix in
#                      DIR/wine, the outputs of the run in DIR/run
#   --linux-build DIR  the Linux tree that makes the demo data (default build/test, the tree of
#                      `make test`; configured as make test does when it is missing)
#
# The run:
#   1. the engine tests (belvo_engine_tests.exe) under Wine, with their counts and the reasons
#      of the skipped ones;
#   2. the demo projects written by make_demo_projects.exe from the demo price list that the
#      Linux tree exported (the export needs ODBC and the desktop program), compared byte for
#      byte with the Linux tree's;
#   3. the bill of the demo house computed by demo_bill.exe, compared with the bill the Linux
#      tree's demo_bill computes from the same file (and from the file written under Wine).
# It ends with "N passed, N failed, N skipped" for the engine tests and exits non-zero when a
# test failed or a comparison found a difference.
#
# BELVO_BUILD_LOCK, when set, names a lock file taken (flock) around the build of the Linux tree,
# for machines where others build the same tree. JOBS sets the parallel build jobs (nproc).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=build/windows
linux_build=build/test
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --linux-build) linux_build=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--linux-build DIR]" >&2; exit 2 ;;
  esac
done
cd "$root"
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

for tool in x86_64-w64-mingw32-g++-posix wine cmake ninja; do
  command -v "$tool" >/dev/null || { echo "engine_windows: $tool is missing (make engine-windows installs it)" >&2; exit 1; }
done
[ -f /usr/src/googletest/CMakeLists.txt ] ||
  { echo "engine_windows: /usr/src/googletest is missing (package googletest)" >&2; exit 1; }

seconds() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

# --- The cross build ------------------------------------------------------------------------
build_start=$(seconds)
gtest_build=$build/googletest
gtest_prefix=$gtest_build/install
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest_build/tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
  cmake --build "$gtest_build/tree" -j "$jobs"
  cmake --install "$gtest_build/tree" >/dev/null
fi

cmake -S . -B "$build/engine" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DBELVO_ENGINE_ONLY=ON -DBELVO_TESTS=ON -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" >/dev/null
cmake --build "$build/engine" -j "$jobs" --target belvo_engine_tests make_demo_projects demo_bill
build_end=$(seconds)

# --- The Linux side: the demo data and its bill ---------------------------------------------
if [ ! -f "$linux_build/build.ninja" ]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBELVO_SANITIZE=ON
fi
${BELVO_BUILD_LOCK:+flock "$BELVO_BUILD_LOCK"} cmake --build "$linux_build" -j "$jobs" --target demo_projects demo_bill
linux_data=$(cd "$linux_build/data" && pwd)

# --- Wine -------------------------------------------------------------------------------------
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEARCH=win64
# No Mono and no Gecko: the programs need neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wine wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
# A path of this machine as the Windows programs see it (Wine's drive Z: is the root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

run=$build/run
rm -rf "$run"
mkdir -p "$run"
failed=0

# 1. The engine tests.
tests_start=$(seconds)
set +e
wine "$build/engine/tests/belvo_engine_tests.exe" --gtest_output="xml:$(winpath "$run/engine_tests.xml")" \
  >"$run/engine_tests.log" 2>&1
tests_status=$?
set -e
tests_end=$(seconds)
if [ ! -f "$run/engine_tests.xml" ]; then
  tail -40 "$run/engine_tests.log"
  echo "engine_windows: the engine tests ended (status $tests_status) without their report" >&2
  exit 1
fi
grep -E '^\[  FAILED  \] .*\([0-9]+ ms\)$' "$run/engine_tests.log" || true
# The counts of the report's test suites, and the name and message of each skipped test.
read -r total failures errors skipped < <(awk '
  /<testsuite / {
    for (i = 1; i <= NF; ++i) {
      split($i, kv, "=");
      gsub(/"/, "", kv[2]);
      if (kv[1] == "tests") t += kv[2];
      else if (kv[1] == "failures") f += kv[2];
      else if (kv[1] == "errors") e += kv[2];
      else if (kv[1] == "skipped") s += kv[2];
    }
  }
  END { print t + 0, f + 0, e + 0, s + 0 }' "$run/engine_tests.xml")
failures=$((failures + errors))
[ "$tests_status" -eq 0 ] && [ "$failures" -eq 0 ] || failed=1
if [ "$skipped" -gt 0 ]; then
  echo "Skipped under Wine:"
  awk '
    /<testcase / { match($0, / name="[^"]*"/); name = substr($0, RSTART + 7, RLENGTH - 8);
                   match($0, / classname="[^"]*"/); suite = substr($0, RSTART + 12, RLENGTH - 13) }
    /<skipped message=/ { match($0, /&#x0A;[^"]*"/); reason = substr($0, RSTART + 6, RLENGTH - 7);
                          gsub(/&apos;/, "\047", reason); print "  " suite "." name ": " reason }' \
    "$run/engine_tests.xml"
fi

# 2. The demo projects, written under Wine from the Linux tree's demo price list.
cp "$linux_data/demo.dat" "$run/demo.dat"
mkdir -p "$run/windows-data"
wine "$build/engine/data/make_demo_projects.exe" "$(winpath "$run/demo.dat")" "$(winpath "$run/windows-data")"
for project in demo-dum.kar demo-garaz.kar; do
  if cmp -s "$linux_data/$project" "$run/windows-data/$project"; then
    echo "demo project $project: the same $(stat -c %s "$run/windows-data/$project") bytes as on Linux"
  else
    echo "demo project $project: DIFFERS from the Linux tree's"; failed=1
  fi
done

# 3. The bill of the demo house: from the Linux tree's project file and from the one written under
# Wine, each compared with the bill the Linux tree computes.
"$linux_build/tests/demo_bill" "$linux_data/demo-dum.kar" "$run/bill-linux.txt"
wine "$build/engine/tests/demo_bill.exe" "$(winpath "$linux_data/demo-dum.kar")" "$(winpath "$run/bill-windows.txt")"
wine "$build/engine/tests/demo_bill.exe" "$(winpath "$run/windows-data/demo-dum.kar")" \
  "$(winpath "$run/bill-windows-own.txt")"
for bill in bill-windows.txt bill-windows-own.txt; do
  case $bill in
    bill-windows.txt) what="the Linux tree's demo-dum.kar" ;;
    *) what="the demo-dum.kar written under Wine" ;;
  esac
  if cmp -s "$run/bill-linux.txt" "$run/$bill"; then
    echo "bill of the demo house under Wine from $what: the Linux bill byte for byte" \
         "($(grep -c . "$run/bill-linux.txt") lines, total with VAT" \
         "$(awk -F': ' '/^Celkem s DPH/ { print $2 }' "$run/bill-linux.txt"))"
  else
    echo "bill of the demo house under Wine from $what: DIFFERS from the Linux bill:"
    diff -u "$run/bill-linux.txt" "$run/$bill" | head -40 || true
    failed=1
  fi
done

echo "cross build $(elapsed "$build_start" "$build_end") s, engine tests under Wine $(elapsed "$tests_start" "$tests_end") s"
echo "engine tests under Wine: $((total - failures - skipped)) passed, $failures failed, $skipped skipped"
exit "$failed"
