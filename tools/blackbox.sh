#!/usr/bin/env bash
# Runs the stand-in host, Blackbox.exe, with the arguments as given, the way
# ./run does: installs what is missing, builds (nothing when up to date),
# then runs the host of ARCH (default i686) under Wine on a virtual display
# and a Wine server of its own, both stopped when it ends. Paths are the
# caller's, relative or absolute: Wine takes Unix paths as they are. With
# --live the window goes to the caller's display when there is one, and it
# says which display it is on. The exit code is the host's (0 done, 1 the
# run failed, 2 bad arguments or a script line that cannot be read).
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
    *) echo "tools/blackbox.sh: --arch takes i686 or x86_64" >&2; exit 2 ;;
  esac
  shift 2
fi
live=""
for argument in "$@"; do
  [ "$argument" != "--live" ] || live=1
done

(cd "$top" && tools/install_deps.sh && tools/build.sh >/dev/null)
wine_prefix="$top/build/wineprefix"
. "$top/tools/wine_session.sh"
start_wine_session
[ -z "$live" ] || use_display_for_live
status=0
"$WINE" "$top/build/$arch/bin/Blackbox.exe" "$@" || status=$?
exit $status
