#!/usr/bin/env bash
# Runs of the stand-in shell side by side in one checkout, as a user starts
# them from several terminals: a scripted session that edits, waits and
# saves, two live sessions, and two checks started while they are open, one
# by ./run --check and one by tools/blackbox.sh --check. Each must finish
# with its own result, the sessions must outlive the checks (a run never
# stops another's Wine server), and a live session ended by Ctrl+C (SIGINT
# to its process group, as a terminal sends it) or by TERM (to the script
# alone, as kill sends it) stops its plugin, which writes its settings, and
# leaves no process behind. Every run carries a tag in its
# environment, which its display, Wine server and Wine processes inherit;
# a process with the tag after its run has ended is one left behind.
# Run by ./test after the test programs; needs build/ as ./test leaves it.
#   tests/runs/runs_side_by_side.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
work=$(mktemp -d /tmp/vantiglaze-runs.XXXXXX)
tag="vantiglaze-runs-$$"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The processes that carry RUN's tag, one line each.
tagged() {
  local p environment
  for p in /proc/[0-9]*; do
    { environment=$(tr '\0' '\n' <"$p/environ"); } 2>/dev/null || continue
    if grep -qx "VANTIGLAZE_RUN_TAG=$tag-$1" <<<"$environment"; then
      printf '%s %s\n' "${p#/proc/}" "$(tr '\0' ' ' <"$p/cmdline" 2>/dev/null | cut -c1-100)"
    fi
  done
}

# Starts a run in a session of its own with SIGINT at its default, as a
# terminal's foreground job has it: its output goes to RUN.out and RUN.err.
#   start RUN COMMAND...
start() {
  local run=$1
  shift
  env -u DISPLAY VANTIGLAZE_RUN_TAG="$tag-$run" \
    setsid perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV or die "cannot start $ARGV[0]\n"' "$@" \
    >"$work/$run.out" 2>"$work/$run.err" &
  pids+=($!)
  eval "pid_$run=$!"
}

# Waits (at most a minute) until FILE holds a line with TEXT.
#   await FILE TEXT
await() {
  for _ in $(seq 600); do
    grep -qF "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Waits for a run that was started to end; its exit status is then in
# status_RUN.
#   finish RUN
finish() {
  local pid status=0
  eval "pid=\$pid_$1"
  wait "$pid" || status=$?
  eval "status_$1=$status"
}

# A plugin folder of RUN's own: a copy of the DLL and an empty settings file,
# so that no run reads or writes another's settings.
#   plugin_folder RUN
plugin_folder() {
  mkdir -p "$work/$1"
  cp build/i686/bin/vantiglaze.dll "$work/$1/"
  : >"$work/$1/vantiglaze.rc"
  printf '%s' "$work/$1"
}

no_process_left() {
  local left
  left=$(tagged "$1")
  [ -z "$left" ] || fail "$1 left processes behind:"$'\n'"$left"
}

cp styles/dusk_classic.style "$work/edited.style"
cp styles/dusk_classic.style "$work/clean.style"
{ cat styles/dusk_classic.style; printf 'window.lable.focus.color: #ff0000\n'; } >"$work/typo.style"
typo_line=$(wc -l <"$work/typo.style")
cat >"$work/session.script" <<END
# the focused title, as the window starts
click 200 0
@Vantiglaze SetColor1 #4f8a5b
wait 12000
@Vantiglaze Save
screenshot $work/session.png
END

session=$(plugin_folder session)
live=$(plugin_folder live)
stopped=$(plugin_folder stopped)
checker=$(plugin_folder checker)
start session tools/blackbox.sh --plugin "$session/vantiglaze.dll" --config-folder "$session" \
  --style "$work/edited.style" --script "$work/session.script" --answer yes
start live tools/blackbox.sh --plugin "$live/vantiglaze.dll" --config-folder "$live" \
  --style styles/dusk_appearance.style --live
start stopped tools/blackbox.sh --plugin "$stopped/vantiglaze.dll" --config-folder "$stopped" \
  --style styles/dusk_classic.style --live
await "$work/session.out" "status: Vantiglaze -> Selected: window.title.focus" ||
  fail "the scripted session did not start: $(cat "$work/session.err")"
await "$work/live.err" "live session" || fail "the live session did not start: $(cat "$work/live.err")"
await "$work/stopped.err" "live session" || fail "the second live session did not start: $(cat "$work/stopped.err")"

# Two checks while both sessions are open; each starts and stops a Wine
# server of its own.
start clean ./run --check "$work/clean.style"
start typo tools/blackbox.sh --plugin "$checker/vantiglaze.dll" --config-folder "$checker" \
  --check "$work/typo.style"
finish clean
finish typo
[ "$status_clean" = 0 ] || fail "./run --check on a clean style exited $status_clean: $(cat "$work/clean.out" "$work/clean.err")"
# Its stdout is its findings and count alone: the build's lines go to stderr.
[ "$(cat "$work/clean.out")" = "1 style checked, 0 with findings" ] || fail "./run --check said: $(cat "$work/clean.out")"
[ "$status_typo" = 1 ] || fail "--check on a typo exited $status_typo: $(cat "$work/typo.out" "$work/typo.err")"
grep -qF "$work/typo.style:$typo_line: unknown key window.lable.focus.color" "$work/typo.out" ||
  fail "--check did not name the typo: $(cat "$work/typo.out" "$work/typo.err")"
no_process_left clean
no_process_left typo
kill -0 "$pid_session" 2>/dev/null || fail "the scripted session ended before the checks did (or was ended by them)"
kill -0 "$pid_live" 2>/dev/null || fail "the live session did not outlive the checks"
kill -0 "$pid_stopped" 2>/dev/null || fail "the second live session did not outlive the checks"

finish session
[ "$status_session" = 0 ] || fail "the scripted session exited $status_session: $(cat "$work/session.err")"
grep -qx 'window.title.focus.color: #4f8a5b' "$work/edited.style" || fail "the scripted session's save is missing"
[ -s "$work/session.png" ] || fail "the scripted session's picture is missing"
no_process_left session

# Ctrl+C at the terminal of the live session.
kill -INT -- "-$pid_live" 2>/dev/null || fail "the live session was gone before its Ctrl+C"
finish live
[ "$status_live" = 130 ] || fail "the live session ended by Ctrl+C exited $status_live: $(cat "$work/live.err")"
grep -q '^vantiglaze.x:' "$live/vantiglaze.rc" || fail "the live session's plugin did not stop: no position written"
no_process_left live

# TERM to the second live session's script alone.
kill -TERM "$pid_stopped" 2>/dev/null || fail "the second live session was gone before its TERM"
finish stopped
[ "$status_stopped" = 143 ] || fail "the live session ended by TERM exited $status_stopped: $(cat "$work/stopped.err")"
grep -q '^vantiglaze.x:' "$stopped/vantiglaze.rc" || fail "the second live session's plugin did not stop"
no_process_left stopped

if [ $failures -eq 0 ]; then
  echo "runs side by side: a scripted and two live sessions, two checks meanwhile, each with its own result;"
  echo "Ctrl+C and TERM stopped the live ones, their plugins first, and left nothing behind"
fi
[ $failures -eq 0 ]
