# Sourced by ./test, ./run, ./bench and the tools: a virtual display and a
# Wine server of the caller's own, with a Wine prefix of its own, so that any
# number of runs in one checkout go on side by side without touching each
# other. Everything a session starts is stopped by the session itself (by
# PID, and the server of its own prefix with wineserver -k), when the caller
# exits and when it is interrupted or told to stop (INT, TERM, HUP).
#
# The prefix is a copy of one booted prefix, build/wine/template-STAMP
# (made once, under a lock; STAMP follows the installed Wine, so an update
# of Wine makes a new one). Wine's own binaries in it (system32, syswow64,
# winsxs: most of its 1.3 GB) are hard links into the template, which no
# run writes; the rest (the registry, the user's folders) is copied. So a
# session needs neither Wine's first boot (10-15 s) nor the disk of a whole
# prefix. A WINEPREFIX of the caller's own is never used.
#
# The display, the server and Wine's services run in sessions of their own
# (setsid; the shell runs them as no process group's leader, so setsid
# starts them in place and their PIDs are the ones kept): Ctrl+C at the
# terminal reaches only the caller and the program it runs, which then ends
# as it should (a live host stops its plugin) while the display and the
# server it needs for that are still there. Only a shell killed outright
# (SIGKILL, which no trap sees) leaves its session behind: the folder, and
# the display, the server and Wine's services, which run on in sessions of
# their own. A later session stops those and removes the folder, once no
# program but Wine's own runs on that prefix any more.
#
#   start_wine_session        display, prefix and server; sets the traps
#   run_in_session CMD...     runs CMD in the background and waits for it, so
#                             that a signal reaches the traps at once; on one
#                             CMD gets SIGINT (a live host ends as by Ctrl+C,
#                             its plugin stopped) and a few seconds to end
#   use_display_for_live      the caller's display for a live window
#   session_folder            a folder of the session's own, removed with it
WINE=/usr/lib/wine/wine
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

session_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine_root="$session_top/build/wine"
# The folders of Wine's own binaries, linked rather than copied.
wine_linked_folders=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)

xvfb_pid=""
wineserver_pid=""
session_folder=""
session_child_pid=""
template_work=""
template_server_pid=""
# The caller's own display, if any, before the session takes DISPLAY over.
caller_display=${DISPLAY:-}

# Ends the server of PREFIX, which this session started as SERVER_PID, and
# every Wine process on it.
#   stop_wine_server PREFIX SERVER_PID
stop_wine_server() {
  WINEPREFIX=$1 "$WINESERVER" -k 2>/dev/null || true
  kill "$2" 2>/dev/null || true
  wait "$2" 2>/dev/null || true
}

# Once begun, it is not cut short: a second Ctrl+C or TERM is ignored.
stop_wine_session() {
  trap - EXIT
  trap '' INT TERM HUP
  [ -z "$session_child_pid" ] || kill -KILL "$session_child_pid" 2>/dev/null || true
  [ -z "$wineserver_pid" ] || stop_wine_server "$session_folder/prefix" "$wineserver_pid"
  [ -z "$template_server_pid" ] || stop_wine_server "$template_work" "$template_server_pid"
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -z "$session_folder" ] || rm -rf "$session_folder"
  [ -z "$template_work" ] || rm -rf "$template_work"
}

# A signal: the program in the foreground ends as Ctrl+C ends it, given a
# few seconds, then the exit trap stops the rest.
#   on_session_signal STATUS
on_session_signal() {
  trap '' INT TERM HUP
  if [ -n "$session_child_pid" ]; then
    kill -INT "$session_child_pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$session_child_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  exit "$1"
}

# The stamp of the installed Wine: its wine.inf changes with every version,
# and Wine updates a prefix whose stamp is another.
wine_stamp() {
  stat -c %Y /usr/share/wine/wine.inf 2>/dev/null || echo 0
}

# Wine's first boot of a new prefix, with the settings every session wants.
#   boot_wine_template PREFIX
boot_wine_template() {
  WINEPREFIX=$1 setsid "$WINESERVER" -p -f &
  template_server_pid=$!
  WINEPREFIX=$1 setsid "$WINE" wineboot -i </dev/null >/dev/null 2>&1 || true
  # No window manager runs on the virtual display: with Wine managing
  # windows every hide or destroy waits two seconds for one to answer.
  WINEPREFIX=$1 "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
    </dev/null >/dev/null 2>&1 || true
  # A program that crashes (or traps in the checking build) ends at once
  # with its report on the console, instead of waiting in Wine's crash
  # dialog.
  WINEPREFIX=$1 "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    </dev/null >/dev/null 2>&1 || true
  stop_wine_server "$1" "$template_server_pid"
  template_server_pid=""
}

# The booted prefix every session copies; made here once, by the first run
# that needs it, while the others wait.
ensure_wine_template() {
  wine_template="$wine_root/template-$(wine_stamp)"
  [ -f "$wine_template/.complete" ] && return 0
  local lock
  exec {lock}>"$wine_root/template.lock"
  if ! flock -n "$lock"; then
    echo "waiting for another run to make the Wine prefix ..." >&2
    flock "$lock"
  fi
  if [ ! -f "$wine_template/.complete" ]; then
    template_work=$(mktemp -d "$wine_root/work.XXXXXX")
    boot_wine_template "$template_work"
    touch "$template_work/.complete"
    # Templates of another Wine are of no more use; sessions made from them
    # hold their own links.
    rm -rf "$wine_root"/template-*
    mv "$template_work" "$wine_template"
    template_work=""
  fi
  exec {lock}>&-
}

# A prefix of the session's own: Wine's binaries linked, the rest copied.
#   copy_wine_template PREFIX
copy_wine_template() {
  local excluded=() folder
  for folder in "${wine_linked_folders[@]}"; do
    excluded+=(--exclude="./$folder")
  done
  mkdir -p "$1"
  tar -C "$wine_template" "${excluded[@]}" -cf - . | tar -C "$1" -xf -
  for folder in "${wine_linked_folders[@]}"; do
    [ ! -d "$wine_template/$folder" ] || cp -al "$wine_template/$folder" "$1/${folder%/*}/"
  done
}

# Whether PID is still the process that started at START (field 22 of its
# /proc stat, in clock ticks since boot), not another one given its number.
#   same_process PID START
same_process() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  [ "${fields[19]:-}" = "$2" ]
}

# Whether a program other than Wine's own server and services runs on
# PREFIX: one the killed shell started may still be in use (a live window).
#   program_runs_on PREFIX
program_runs_on() {
  local environ pid command
  for environ in /proc/[0-9]*/environ; do
    grep -qsxz "WINEPREFIX=$1" "$environ" || continue
    pid=${environ#/proc/}
    pid=${pid%/environ}
    command=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n1) || continue
    case "${command,,}" in
      */wineserver|*/wineserver64|'c:\windows\'*) ;;
      *) return 0 ;;
    esac
  done
  return 1
}

# The sessions whose shell was killed outright (SIGKILL: no trap runs):
# their shell is gone and nothing but Wine's own runs on their prefix. Their
# server and services are ended through the prefix, their display by the
# PID and start it was recorded with, then the folder is removed.
remove_stale_sessions() {
  local folder owner xvfb
  for folder in "$wine_root"/run.*; do
    [ -f "$folder/owner" ] || continue
    owner=$(cat "$folder/owner" 2>/dev/null) || continue
    ! kill -0 "$owner" 2>/dev/null || continue
    ! program_runs_on "$folder/prefix" || continue
    if grep -qsxz "WINEPREFIX=$folder/prefix" /proc/[0-9]*/environ; then
      WINEPREFIX="$folder/prefix" "$WINESERVER" -k 2>/dev/null || true
    fi
    read -r -a xvfb <"$folder/xvfb" 2>/dev/null || xvfb=()
    if [ ${#xvfb[@]} -eq 2 ] && same_process "${xvfb[0]}" "${xvfb[1]}"; then
      kill "${xvfb[0]}" 2>/dev/null || true
    fi
    rm -rf "$folder"
  done
}

start_wine_session() {
  trap stop_wine_session EXIT
  trap 'on_session_signal 130' INT
  trap 'on_session_signal 143' TERM
  trap 'on_session_signal 129' HUP
  mkdir -p "$wine_root"
  remove_stale_sessions
  session_folder=$(mktemp -d "$wine_root/run.XXXXXX")
  echo $$ >"$session_folder/owner"
  local display_file="$session_folder/display"
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  # For a later session, should this shell be killed outright.
  local xvfb_stat
  xvfb_stat=$(cat "/proc/$xvfb_pid/stat" 2>/dev/null) && read -r -a xvfb_stat <<<"${xvfb_stat##*) }" &&
    echo "$xvfb_pid ${xvfb_stat[19]}" >"$session_folder/xvfb"
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$display_file")"
  ensure_wine_template
  copy_wine_template "$session_folder/prefix"
  export WINEPREFIX="$session_folder/prefix"
  setsid "$WINESERVER" -p -f &
  wineserver_pid=$!
  # Boot the session here (Wine's services start), so that they do not
  # inherit the pipes of a test runner and keep it waiting for them.
  setsid "$WINE" wineboot </dev/null >/dev/null 2>&1 || true
}

run_in_session() {
  "$@" &
  session_child_pid=$!
  local status=0
  wait "$session_child_pid" || status=$?
  session_child_pid=""
  return $status
}

# For a live window: the caller's own display when there is one, else the
# session's virtual one, which no screen shows; either way it says which.
use_display_for_live() {
  if [ -n "$caller_display" ]; then
    export DISPLAY=$caller_display
    echo "live session on your display $DISPLAY; Ctrl+C ends it"
    return
  fi
  echo "live session on the virtual display $DISPLAY, which no screen shows: DISPLAY was not set when you"
  echo "started this, so there is no display of yours to use. To see the window, run this again where"
  echo "DISPLAY names your X display, or watch this one meanwhile: x11vnc -display $DISPLAY"
  echo "Ctrl+C ends it"
}
