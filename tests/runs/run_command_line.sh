#!/usr/bin/env bash
# ./run's own command line: each mistake is one line on stderr naming the
# option and what it takes, and how to get the usage; exit 2, and nothing
# is built or started. --help prints the usage and exits 0.
#   tests/runs/run_command_line.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d /tmp/vantiglaze-run-line.XXXXXX)
trap 'rm -rf "$work"' EXIT

# ARGUMENTS|the one line ./run must print
cases=(
  "--bogus|./run: unknown option --bogus (./run --help shows the usage)"
  "--check|./run: --check takes a style file or a folder of styles (./run --help shows the usage)"
  "--check --live|./run: --check takes a style file or a folder of styles (./run --help shows the usage)"
  "--gallery|./run: --gallery takes a folder of styles or a style file (./run --help shows the usage)"
  "--check a --check b|./run: --check is given twice; it takes one value, a style file or a folder of styles (./run --help shows the usage)"
  "--gallery a --gallery b|./run: --gallery is given twice; it takes one value, a folder of styles or a style file (./run --help shows the usage)"
  "a.style b.style|./run: two styles given (a.style and b.style); it shows one (./run --help shows the usage)"
  "--check a --gallery b|./run: --check, --gallery and STYLE [--live] are three ways to run it: give one (./run --help shows the usage)"
  "--check a --live|./run: --check, --gallery and STYLE [--live] are three ways to run it: give one (./run --help shows the usage)"
  "--check $work/missing|./run: --check $work/missing: no such file or folder"
  "--gallery $work/missing|./run: --gallery $work/missing: no such file or folder"
  "$work/missing.style|./run: no such style: $work/missing.style"
)
for case in "${cases[@]}"; do
  read -r -a arguments <<<"${case%%|*}"
  expected=${case#*|}
  status=0
  ./run "${arguments[@]}" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "./run ${case%%|*} exited $status"
  [ "$(cat "$work/err")" = "$expected" ] || fail "./run ${case%%|*} said: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "./run ${case%%|*} printed on stdout: $(cat "$work/out")"
done
status=0
./run --help >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 0 ] || fail "./run --help exited $status"
head -n1 "$work/out" | grep -q '^usage: ./run ' || fail "./run --help said: $(head -n1 "$work/out")"
# The whole of what it does, not cut in the middle of a sentence.
tail -n1 "$work/out" | grep -q '[.)]$' || fail "./run --help ends in the middle of a sentence: $(tail -n1 "$work/out")"
grep -q 'With --check' "$work/out" || fail "./run --help does not tell --check"
[ ! -s "$work/err" ] || fail "./run --help printed on stderr: $(cat "$work/err")"
if [ $failures -eq 0 ]; then
  echo "./run's command line: ${#cases[@]} mistakes, each one line naming the option; --help"
fi
[ $failures -eq 0 ]
