#!/usr/bin/env bash
# For working on one piece while others work on theirs: builds both
# architectures into BUILD_ROOT and runs ctest there (extra arguments go to
# ctest, e.g. -R host_tests), with a display, a Wine server and a prefix of
# its own (tools/wine_session.sh), beside any other run.
#   tools/dev_test.sh build-mine -R unit_tests
set -euo pipefail
cd "$(dirname "$0")/.."
root=$1; shift
tools/build.sh "$root"
. tools/wine_session.sh
start_wine_session
status=0
for arch in i686 x86_64; do
  run_in_session ctest --test-dir "$root/$arch" --output-on-failure --timeout 300 "$@" || status=1
done
exit $status
