#!/usr/bin/env bash
# Runs the stand-in host, Blackbox.exe, with the arguments as given, the way
# ./run does: installs what is missing, builds (nothing when up to date; a
# build of another run is waited for), then runs the host of ARCH (default
# i686) under Wine on a virtual display, a Wine server and a Wine prefix of
# its own, all stopped when it ends, is interrupted or is told to stop. So
# any number of these run side by side, beside ./run and ./test. Paths are
# the caller's, Unix or Windows ones, absolute or relative to the folder it
# was started in (the host takes both). With --live the window goes to the
# caller's display when there is one, and it says which display it is on.
# The exit code is the host's (Blackbox.exe --help tells them).
#   tools/blackbox.sh [--arch i686|x86_64] ARGUMENT...
# For example, from the project's folder:
#   tools/blackbox.sh --plugin build/i686/bin/vantiglaze.dll --style styles/dusk_classic.style \
#       --config-folder my_settings --screenshot dusk.png
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
arch=i686
if [ "${1:-}" = "--arch" ]; then
  case "${2:-}" in
    i686|x86_64) arch=$2 ;;
    *) echo "tools/blackbox.sh: --arch takes i686 or x86_64 (tools/blackbox.sh --help for the host's options)" >&2
       exit 2 ;;
  esac
  shift 2
fi
live=""
for argument in "$@"; do
  [ "$argument" != "--live" ] || live=1
done

(cd "$top" && tools/install_deps.sh && tools/build.sh >/dev/null)
. "$top/tools/wine_session.sh"
start_wine_session
[ -z "$live" ] || use_display_for_live
status=0
run_in_session "$WINE" "$top/build/$arch/bin/Blackbox.exe" "$@" || status=$?
exit $status
