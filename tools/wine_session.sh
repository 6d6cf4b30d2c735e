# Sourced by ./test and ./run: a virtual display and a Wine server with a
# private prefix under build/ (or the folder in wine_prefix), both stopped
# by PID when the caller exits. A WINEPREFIX of the caller's own is never
# used: booting it, changing its settings or killing its server would touch
# what this script did not start.
WINE=/usr/lib/wine/wine
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="${wine_prefix:-$PWD/build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=""
wineserver_pid=""
# The caller's own display, if any, before the session takes DISPLAY over.
caller_display=${DISPLAY:-}

stop_wine_session() {
  if [ -n "$wineserver_pid" ]; then
    "$WINESERVER" -k 2>/dev/null || true
    kill "$wineserver_pid" 2>/dev/null || true
    wait "$wineserver_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}

start_wine_session() {
  trap stop_wine_session EXIT
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
  mkdir -p "$WINEPREFIX"
  "$WINESERVER" -p -f &
  wineserver_pid=$!
  # Boot the prefix (made on first use) here, so that Wine's own services do
  # not inherit the pipes of a test runner and keep it waiting for them.
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$WINE" wineboot -i </dev/null >/dev/null 2>&1 || true
  else
    "$WINE" wineboot </dev/null >/dev/null 2>&1 || true
  fi
  # No window manager runs on the virtual display: with Wine managing windows
  # every hide or destroy waits two seconds for one to answer.
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 || true
  # A program that crashes (or traps in the checking build) ends at once with
  # its report on the console, instead of waiting in Wine's crash dialog.
  "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1 || true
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
