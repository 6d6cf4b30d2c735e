#!/usr/bin/env bash
# A run whose shell is killed outright (SIGKILL to its process group: no
# trap runs, as when a terminal's job is killed with kill -9) leaves its
# display, Wine server and Wine's services running in sessions of their
# own, and its folder. The next run stops them and removes the folder; a
# killed run whose program still runs keeps them until it has ended. Every
# run carries a tag in its environment, which its display, server and Wine
# processes inherit.
# Run by ./test after the test programs; needs build/ as ./test leaves it.
#   tests/runs/killed_run.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
work=$(mktemp -d /tmp/vantiglaze-killed.XXXXXX)
tag="vantiglaze-killed-$$"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The PIDs of the processes that carry RUN's tag.
tagged() {
  local environ
  for environ in $(grep -lsxz "VANTIGLAZE_RUN_TAG=$tag-$1" /proc/[0-9]*/environ); do
    environ=${environ#/proc/}
    echo "${environ%/environ}"
  done
}

# The command lines of PIDS, for a failure's message.
commands() {
  local pid
  for pid in "$@"; do
    printf '%s %s\n' "$pid" "$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | cut -c1-80)"
  done
}

# Waits (at most a minute) until COMMAND succeeds.
#   await COMMAND...
await() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Whether the host of RUN runs. Each program's name is taken whole before
# it is looked at: under pipefail a pipe that stops reading early (grep -q,
# head) fails the writer with SIGPIPE, and with it the answer.
host_runs() {
  local pid program
  for pid in $(tagged "$1"); do
    program=$({ tr '\0' '\n' <"/proc/$pid/cmdline"; } 2>/dev/null | sed -n 1p) || true
    case $program in
      *Blackbox.exe) return 0 ;;
    esac
  done
  return 1
}
orphan_host_ended() { ! host_runs orphan; }
sessions() {
  local folder
  for folder in "$top"/build/wine/run.*; do
    [ ! -e "$folder" ] || echo "$folder"
  done
}

# Starts a host that waits, in a process group of its own; prints its PID.
#   start_waiting RUN MILLISECONDS
start_waiting() {
  mkdir -p "$work/$1"
  : >"$work/$1/vantiglaze.rc"
  printf 'wait %s\n' "$2" >"$work/$1/wait.script"
  VANTIGLAZE_RUN_TAG="$tag-$1" setsid tools/blackbox.sh --plugin build/i686/bin/vantiglaze.dll \
    --config-folder "$work/$1" --style styles/dusk_classic.style --script "$work/$1/wait.script" \
    >"$work/$1.out" 2>&1 &
  echo $!
}

# A run that goes on as usual and ends.
later_run() {
  mkdir -p "$work/later"
  : >"$work/later/vantiglaze.rc"
  tools/blackbox.sh --plugin build/i686/bin/vantiglaze.dll --config-folder "$work/later" \
    --check styles/dusk_classic.style >"$work/later.out" 2>&1 || fail "the later run failed: $(cat "$work/later.out")"
}

before=$(sessions)
killed=$(start_waiting killed 60000)
await host_runs killed || fail "the run to be killed did not start: $(cat "$work/killed.out")"
killed_session=$(comm -13 <(echo "$before") <(sessions))
kill -KILL -- "-$killed"
wait "$killed" 2>/dev/null || true
[ -n "$(tagged killed)" ] || fail "nothing of the killed run was left to clean up (the test no longer shows it)"

# Only its shell killed: the host still runs, and so do the session's
# display and server it needs.
before=$(sessions)
orphan=$(start_waiting orphan 8000)
await host_runs orphan || fail "the run whose shell is killed did not start: $(cat "$work/orphan.out")"
orphan_session=$(comm -13 <(echo "$before") <(sessions))
kill -KILL "$orphan"
wait "$orphan" 2>/dev/null || true

later_run
left=$(tagged killed)
[ -z "$left" ] || fail "the killed run's processes were left running after the next run:"$'\n'"$(commands $left)"
[ -z "$killed_session" ] || [ ! -e "$killed_session" ] || fail "the killed run's folder $killed_session is still there"
host_runs orphan || fail "the next run stopped the host of a killed shell while it still ran"
[ -z "$orphan_session" ] || [ -e "$orphan_session" ] || fail "the next run removed the folder of a host that still ran"

# Once that host has ended, the next run cleans up after it too.
await orphan_host_ended || fail "the host of the killed shell did not end"
later_run
left=$(tagged orphan)
[ -z "$left" ] || fail "the processes of the run whose shell was killed were left running:"$'\n'"$(commands $left)"
[ -z "$orphan_session" ] || [ ! -e "$orphan_session" ] || fail "the folder $orphan_session is still there"

if [ $failures -eq 0 ]; then
  echo "killed runs: the next run stopped what a run killed outright left running and removed its folder,"
  echo "and kept those of a killed shell whose host still ran until it had ended"
fi
[ $failures -eq 0 ]
