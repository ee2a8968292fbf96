#!/usr/bin/env bash
# A random run of the desktop program: the sanitizer build of `belvo` runs under Xvfb with a
# window manager on a copy of the demo house and gets random clicks, keys, menu mnemonics,
# shortcuts and typed texts for a given time. Message boxes are answered, file dialogs are
# answered with names inside the run's own folder, and the program is started again whenever it
# ends. At the end the run fails when a sanitizer wrote a report, the program crashed or hung,
# a file landed outside the folder, or a saved project or price list does not load and compute
# with `belvo-cli`.
#
#   tools/random_run.sh [--duration SECONDS] [--seed N] [--out DIR] [--build DIR]
#
# Defaults: 600 seconds, a seed taken from the clock (printed, so a run can be repeated with the
# same choices), build/random-run, build/test. Everything the program writes stays in DIR: its
# settings store (DIR/config), its home (DIR/home), its working folder with the projects
# (DIR/work), the sanitizers' reports (DIR/reports), the log of every action (DIR/actions.log).
# Exit code 0 when nothing was found, 1 when something was, 2 on wrong use, 77 when Xvfb, xprop,
# openbox or xdotool is missing (CTest counts that as skipped).
set -uo pipefail

usage() { sed -n '10p' "$0" | sed 's/^#  */usage: /' >&2; exit "${1:-2}"; }

root=$(cd "$(dirname "$0")/.." && pwd)
duration=600
seed=$(( 10#$(date +%s%N | cut -c8-15) % 1000000 ))
out=$root/build/random-run
build=$root/build/test
while [ $# -gt 0 ]; do
  case $1 in
    --duration) duration=${2:?}; shift 2 ;;
    --seed) seed=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    -h|--help) usage 0 ;;
    *) echo "random_run: unknown option $1" >&2; usage ;;
  esac
done
[[ $duration =~ ^[0-9]+$ && $seed =~ ^[0-9]+$ ]] || { echo "random_run: duration and seed are whole numbers" >&2; exit 2; }

for tool in Xvfb openbox xdotool xprop; do
  if ! command -v $tool >/dev/null; then
    echo "random_run: $tool is not installed; skipped (make test installs it)"
    exit 77
  fi
done
build=$(cd "$build" && pwd) || exit 2
for file in belvo belvo-cli data/prepare_run_settings data/demo-dum.kar data/demo-garaz.kar data/demo.dat; do
  [ -e "$build/$file" ] || { echo "random_run: $build/$file is missing (build it first)" >&2; exit 2; }
done

# The output folder is emptied first, but only when it is one of ours (or empty).
out=$(realpath -m "$out")
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ] && [ ! -e "$out/.random-run" ]; then
  echo "random_run: $out exists and is not a folder of an earlier run; choose another --out" >&2
  exit 2
fi
rm -rf "$out"
mkdir -p "$out"/{work,home,config/Vexa,cli-config/Vexa,cli,reports,stubs,runtime} || exit 2
chmod 700 "$out/runtime"
touch "$out/.random-run"
work=$out/work
log=$out/actions.log
: >"$log"

echo "random_run: seed $seed, $duration s, folder $out"
RANDOM=$seed

# --- The program's surroundings -------------------------------------------------------------------

cp "$build"/data/demo-dum.kar "$build"/data/demo-garaz.kar "$build"/data/demo.dat "$work"/
cp "$build"/data/demo.dat "$out/cli/"
# One settings store for the program (its changes stay in the run) and a fresh one for the
# checks at the end, both with the demo price list as the default of a new project.
"$build/data/prepare_run_settings" "$work/demo.dat" "$out/config/Vexa/Karno.conf" >/dev/null || exit 2
"$build/data/prepare_run_settings" "$out/cli/demo.dat" "$out/cli-config/Vexa/Karno.conf" >/dev/null || exit 2

# The desktop's helpers (the viewer of files and pages, the calculators) are stand-ins that only
# note the call: nothing else opens on the display, and nothing leaves the run.
for name in xdg-open gnome-calculator kcalc galculator xcalc sensible-browser x-www-browser; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/opened.log"\n' "$name" "$out" >"$out/stubs/$name"
  chmod +x "$out/stubs/$name"
done

stamp=$out/.start
touch "$stamp"

export HOME=$out/home XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/home/.local/share
export XDG_CACHE_HOME=$out/home/.cache XDG_RUNTIME_DIR=$out/runtime ODBCINI=$out/home/.odbc.ini
export PATH=$out/stubs:$PATH QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR
export ASAN_OPTIONS=log_path=$out/reports/asan:handle_abort=1:detect_leaks=1
export UBSAN_OPTIONS=log_path=$out/reports/ubsan:print_stacktrace=1:halt_on_error=1

xvfb_pid=
wm_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "random_run: Xvfb did not start (see $out/xvfb.log)" >&2; exit 2; }
export DISPLAY=:$(head -n1 "$out/display")
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm_pid=$!
sleep 0.5

# --- Findings and counts --------------------------------------------------------------------------

findings=()
found() { findings+=("$1"); echo "random_run: FOUND: $1"; echo "FOUND: $1" >>"$log"; }
actions=0 restarts=0 answered=0 saves=0 opens=0 closed=0
note() { echo "$((SECONDS - started))s $*" >>"$log"; }
pick() { local -n list=$1; echo "${list[RANDOM % ${#list[@]}]}"; }

# --- The program ----------------------------------------------------------------------------------

main_window=
app_started=0
quick_deaths=0
cpu_last=0 cpu_at=0 busy_since=-1

start_program() {
  local projects=("$work"/*.kar) args=()
  # Mostly a project of the folder (the saved ones too), now and then a new one.
  if (( RANDOM % 5 )) && [ -e "${projects[0]}" ]; then
    args=("$(pick projects)")
  fi
  (cd "$work" && exec "$build/belvo" "${args[@]}" >>"$out/belvo.log" 2>&1) &
  app_pid=$!
  app_started=$SECONDS
  main_window=
  cpu_last=0 cpu_at=$SECONDS busy_since=-1
  note "start $app_pid ${args[*]:-(new project)}"
  # The main window, once it is up (a slow start under the sanitizers is no finding).
  for _ in $(seq 300); do
    kill -0 "$app_pid" 2>/dev/null || return
    main_window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
    [ -n "$main_window" ] && break
    sleep 0.1
  done
}

# When the program has ended: note how, and start it again.
ensure_running() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then return 0; fi
  if [ -n "$app_pid" ]; then
    wait "$app_pid"
    local status=$?
    note "ended with $status"
    if (( status > 128 )); then found "the program ended by signal $((status - 128)) (after $((SECONDS - app_started)) s; see $log)"; fi
    if (( status != 0 && status <= 128 )); then found "the program ended with exit code $status (see $log)"; fi
    if (( SECONDS - app_started < 5 )); then quick_deaths=$((quick_deaths + 1)); else quick_deaths=0; fi
    if (( quick_deaths >= 3 )); then found "the program ends as soon as it starts"; return 1; fi
    restarts=$((restarts + 1))
  fi
  start_program
}

# A program that keeps a core busy for a minute without a break hangs: it is stopped with
# SIGABRT, on which AddressSanitizer writes where it was into its report.
check_hang() {
  (( SECONDS - cpu_at >= 5 )) || return 0
  local stat ticks
  stat=$(cat "/proc/$app_pid/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  ticks=$(( fields[11] + fields[12] ))
  local hz; hz=$(getconf CLK_TCK)
  if (( (ticks - cpu_last) * 100 / hz >= (SECONDS - cpu_at) * 90 )); then
    (( busy_since < 0 )) && busy_since=$cpu_at
    if (( SECONDS - busy_since >= 60 )); then
      found "the program was busy for $((SECONDS - busy_since)) s without a break (a hang); stopped with SIGABRT"
      kill -ABRT "$app_pid" 2>/dev/null
      sleep 3
    fi
  else
    busy_since=-1
  fi
  cpu_last=$ticks cpu_at=$SECONDS
}

# --- The dialogs ----------------------------------------------------------------------------------

save_titles=("Uložit jako" "Uložit HTML" "Uložit jako PDF" "Export do XML")
open_titles=("Otevřít" "Allplan (csv)")
message_titles=("Chyba" "chyba" "Pozor" "Error" "error" "chyba tisku" "Stop" "Nápověda" "? Smazat ?"
                "test aktualizace" "aktualizace" "ParseUrl" "Chyba ceníku" "Karno" "Belvo"
                "Nová verze aplikace" "Uložit?" "Validace" "Přihlášení")
in_list() { local -n list=$2; local item; for item in "${list[@]}"; do [ "$item" = "$1" ] && return 0; done; return 1; }

# A dialog that stays open this many actions is closed (Esc, then Enter, then the window's close).
dwell_limit=40
dwell_window= dwell_count=0 dwell_tries=0

# Whether the program shows a window of this title (compared here: xdotool's own search by name
# does not match texts with accented letters reliably).
has_window_titled() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && return 0
  done
  return 1
}

answer_file_dialog() {
  local window=$1 title=$2 name
  xdotool windowactivate --sync "$window" 2>/dev/null
  if in_list "$title" save_titles; then
    if (( RANDOM % 4 )); then
      saves=$((saves + 1))
      name="$work/uloženo-$saves"
      xdotool key ctrl+a; xdotool type --delay 2 "$name"; xdotool key Return
      note "file dialog '$title': $name"
    else
      xdotool key Escape; note "file dialog '$title': cancelled"
    fi
  else
    local files=("$work"/*)
    if (( RANDOM % 4 )) && [ -e "${files[0]}" ]; then
      opens=$((opens + 1))
      name=$(pick files)
      xdotool key ctrl+a; xdotool type --delay 2 "$name"; xdotool key Return
      note "file dialog '$title': $name"
    else
      xdotool key Escape; note "file dialog '$title': cancelled"
    fi
  fi
  # The dialog closes, or it asks again (a file that exists): then it is cancelled.
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || return
    has_window_titled "$title" || return
    sleep 0.1
  done
  note "file dialog '$title' still open: Escape"
  xdotool key Escape; sleep 0.3; xdotool key Escape
}

# Looks at the program's windows: file dialogs and message boxes are answered at once, a dialog
# that stays too long is closed. Returns 0 when it answered something (no random action then).
handle_windows() {
  local windows window title transient topmost=
  windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null) || return 1
  for window in $windows; do
    title=$(xdotool getwindowname "$window" 2>/dev/null) || continue
    if in_list "$title" save_titles || in_list "$title" open_titles; then
      answer_file_dialog "$window" "$title"
      answered=$((answered + 1))
      return 0
    fi
    [ "$window" = "$main_window" ] && continue
    transient=$(xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null)
    [[ $transient == *"window id"* ]] && topmost=$window
    if in_list "$title" message_titles && [[ $transient == *"window id"* ]] &&
       xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
      xdotool windowactivate --sync "$window" 2>/dev/null
      if (( RANDOM % 3 )); then xdotool key Return; else xdotool key Escape; fi
      answered=$((answered + 1))
      note "message box '$title' answered"
      sleep 0.2
      return 0
    fi
  done
  # Random input goes to a window of the program.
  local active
  active=$(xdotool getactivewindow 2>/dev/null)
  if [ -z "$active" ] || ! grep -qx "$active" <<<"$windows"; then
    active=${topmost:-$main_window}
    [ -n "$active" ] && xdotool windowactivate --sync "$active" 2>/dev/null
  fi
  if [ -n "$active" ] && [ "$active" != "$main_window" ]; then
    if [ "$active" != "$dwell_window" ]; then dwell_window=$active dwell_count=0 dwell_tries=0; fi
    dwell_count=$((dwell_count + 1))
    if (( dwell_count > dwell_limit )); then
      dwell_count=$((dwell_limit - 5)) dwell_tries=$((dwell_tries + 1))
      case $dwell_tries in
        1|2) xdotool key Escape ;;
        3) xdotool key Return ;;
        *) xdotool key alt+F4 ;;
      esac
      closed=$((closed + 1))
      note "window '$(xdotool getwindowname "$active" 2>/dev/null)' open too long: closing ($dwell_tries)"
      sleep 0.2
      return 0
    fi
  fi
  target_window=$active
  return 1
}

# --- Random input ---------------------------------------------------------------------------------

keys=(Return Escape Tab shift+Tab Delete BackSpace Up Down Left Right Home End Prior Next space
      Insert F1 F2 F5 F9 shift+Up shift+Down)
mnemonics=(s v o z c i n a p t k u j d h e l r m b g y alt+Down)
shortcuts=(ctrl+n ctrl+o ctrl+s ctrl+shift+s ctrl+p ctrl+q ctrl+c ctrl+v ctrl+x ctrl+z ctrl+a
           ctrl+plus ctrl+minus alt+F4 ctrl+w ctrl+Tab)
texts=(0 1 12 250 "0,5" "2,75" "-1" "-0" "999999999999999999" "1e9" "0,0001" "1 000" "3.5" ","
       " " "abc" "Zeď" "Okno" "x" "příčka" "ěščřžýáíéůúň" "ĚŠČŘŽÝÁÍÉŮÚŇ" "Dům 2" "%s%n" "'\"<&>"
       "12,5;7" "00" "+5" "NaN" "inf")

random_action() {
  local window=$1 roll=$((RANDOM % 100)) what title
  title=$(xdotool getwindowname "$window" 2>/dev/null)
  actions=$((actions + 1))
  if (( roll < 30 )); then
    local x y w h geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return
    w=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    (( w > 0 && h > 0 )) || return
    x=$((RANDOM % w)) y=$((RANDOM % h))
    case $((RANDOM % 10)) in
      0) what="double click"; xdotool mousemove --window "$window" $x $y click --repeat 2 1 ;;
      1) what="right click"; xdotool mousemove --window "$window" $x $y click 3 ;;
      *) what="click"; xdotool mousemove --window "$window" $x $y click 1 ;;
    esac
    what="$what $x,$y"
  elif (( roll < 62 )); then
    what=$(pick keys); xdotool key "$what"
  elif (( roll < 72 )); then
    what=$(pick mnemonics); [[ $what == alt+* ]] || what=alt+$what; xdotool key "$what"
    # Half the time on into the menu that opened: down a few items, then Enter.
    if (( RANDOM % 2 )); then
      local steps=$((RANDOM % 6)) i
      sleep 0.2
      for ((i = 0; i < steps; i++)); do xdotool key Down; done
      xdotool key Return
      what="$what, $steps x Down, Return"
    fi
  elif (( roll < 80 )); then
    what=$(pick shortcuts)
    # Quitting now and then only: the run is mostly about the windows.
    if [[ $what == ctrl+q || $what == alt+F4 ]] && (( RANDOM % 4 )); then what=Escape; fi
    xdotool key "$what"
  else
    what=$(pick texts)
    xdotool type --delay 5 -- "$what"
    what="type '$what'"
  fi
  note "$what (in '$title')"
}

# --- The run --------------------------------------------------------------------------------------

started=$SECONDS
ensure_running || exit 1
while (( SECONDS - started < duration )); do
  ensure_running || break
  check_hang
  target_window=
  handle_windows && continue
  [ -n "$target_window" ] || { sleep 0.2; continue; }
  random_action "$target_window"
  sleep 0.$((1 + RANDOM % 3))
done
if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
  kill "$app_pid"; wait "$app_pid" 2>/dev/null
fi
app_pid=
cleanup
xvfb_pid= wm_pid=
note "end"

# --- The checks -----------------------------------------------------------------------------------

for report in "$out"/reports/*; do
  [ -e "$report" ] || continue
  found "sanitizer report $report:"
  head -n 40 "$report"
done

# Every project and price list in the folder loads and computes with the batch tool, with a
# fresh settings store (what the run changed in the program's settings does not matter).
checked=0
for file in "$work"/*.kar; do
  [ -e "$file" ] || continue
  checked=$((checked + 1))
  XDG_CONFIG_HOME=$out/cli-config "$build/belvo-cli" check "$file" >"$out/check.out" 2>&1
  status=$?
  if (( status > 1 )); then found "belvo-cli check $file: exit code $status"; head -n 20 "$out/check.out"; fi
  if (( status == 1 )); then echo "random_run: $file names materials the demo price list lacks"; fi
  if ! XDG_CONFIG_HOME=$out/cli-config "$build/belvo-cli" proposal "$file" >"$out/proposal.out" 2>&1; then
    found "belvo-cli proposal $file fails"; head -n 20 "$out/proposal.out"
  fi
done
for file in "$work"/*.dat; do
  [ -e "$file" ] || continue
  checked=$((checked + 1))
  if ! XDG_CONFIG_HOME=$out/cli-config "$build/belvo-cli" catalogue "$file" >"$out/catalogue.out" 2>&1; then
    found "belvo-cli catalogue $file fails"; head -n 20 "$out/catalogue.out"
  fi
done
for report in "$out"/reports/*; do
  [ -e "$report" ] || continue
  grep -qxF "FOUND: sanitizer report $report:" "$log" && continue
  found "sanitizer report of the batch tool $report:"; head -n 40 "$report"
done

# No project or price list landed beside the run's folder (a file dialog sent up a folder before
# it was answered). Only these kinds are looked for: other tests may write their own outputs there.
dir=$out
while [ "$dir" != / ]; do
  dir=$(dirname "$dir")
  while IFS= read -r stray; do found "a file was written outside the run's folder: $stray"
  done < <(find "$dir" -maxdepth 1 -type f -newer "$stamp" \( -name '*.kar' -o -name '*.dat' \) 2>/dev/null)
done

echo "random_run: seed $seed: $actions random actions in $((SECONDS - started)) s, $restarts restarts," \
     "$answered dialogs answered ($saves saves, $opens opens), $closed long-open windows closed," \
     "$checked files checked with belvo-cli"
if (( ${#findings[@]} )); then
  echo "random_run: ${#findings[@]} finding(s); the actions are in $log"
  exit 1
fi
echo "random_run: nothing found"
exit 0
