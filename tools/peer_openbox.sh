#!/usr/bin/env bash
# The peer's live preview of a window theme, as Linux users have it today:
# the window manager reloads its theme when told. With Openbox running on the
# current display, one edit is: write the other theme's name into Openbox's
# rc.xml, run "openbox --reconfigure", and wait until the root window's
# _OB_THEME property names that theme. Prints the median of ROUNDS edits in
# milliseconds; Openbox and the property watcher are stopped by their PIDs.
#   tools/peer_openbox.sh ROUNDS
set -euo pipefail
rounds=${1:-30}

themes=()
for themerc in /usr/share/themes/*/openbox-3/themerc; do
  [ -f "$themerc" ] && themes+=("$(basename "$(dirname "$(dirname "$themerc")")")")
done
if [ ${#themes[@]} -lt 2 ]; then
  echo "peer_openbox: fewer than two Openbox themes in /usr/share/themes" >&2
  exit 1
fi

work=$(mktemp -d)
rc="$work/rc.xml"
openbox_pid=""
watcher_pid=""
stop_peer() {
  [ -n "$watcher_pid" ] && kill "$watcher_pid" 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  [ -n "$openbox_pid" ] && wait "$openbox_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_peer EXIT

write_rc() {
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">\n  <theme><name>%s</name></theme>\n</openbox_config>\n' "$1" >"$rc"
}

micros() { local now=$EPOCHREALTIME; echo "${now//[.,]/}"; }

# Waits on the watcher's output until a line names the theme.
await_theme() {
  local line
  while read -r -t 10 line <&3; do
    [[ $line == *"\"$1\""* ]] && return 0
  done
  echo "peer_openbox: Openbox did not report the theme $1" >&2
  return 1
}

write_rc "${themes[0]}"
HOME="$work" XDG_CONFIG_HOME="$work/config" openbox --config-file "$rc" >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
  xprop -root _OB_THEME 2>/dev/null | grep -q "\"${themes[0]}\"" && break
  sleep 0.1
done

mkfifo "$work/watch"
xprop -root -spy _OB_THEME >"$work/watch" 2>/dev/null &
watcher_pid=$!
exec 3<"$work/watch"
await_theme "${themes[0]}"

durations=()
for i in $(seq 0 $((rounds + 2))); do
  theme=${themes[$(( (i + 1) % 2 ))]}
  start=$(micros)
  write_rc "$theme"
  HOME="$work" openbox --reconfigure
  await_theme "$theme"
  end=$(micros)
  [ "$i" -ge 3 ] && durations+=($((end - start)))  # the first three warm up
done
median=$(printf '%s\n' "${durations[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
awk -v us="$median" 'BEGIN { printf "%.3f\n", us / 1000 }'
