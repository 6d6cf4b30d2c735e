#!/usr/bin/env bash
# The command lines of ./run and ./bench: each mistake is one line on
# stderr naming the option and what it takes, and how to get the usage;
# exit 2, and nothing is installed, built or started. --help prints the
# usage and what the command does, and exits 0.
#   tests/runs/command_lines.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d /tmp/vantiglaze-run-line.XXXXXX)
trap 'rm -rf "$work"' EXIT

# COMMAND|the one line it must print
cases=(
  "./run --bogus|./run: unknown option --bogus (./run --help shows the usage)"
  "./run --check|./run: --check takes a style file or a folder of styles (./run --help shows the usage)"
  "./run --check --live|./run: --check takes a style file or a folder of styles (./run --help shows the usage)"
  "./run --gallery|./run: --gallery takes a folder of styles or a style file (./run --help shows the usage)"
  "./run --check a --check b|./run: --check is given twice; it takes one value, a style file or a folder of styles (./run --help shows the usage)"
  "./run --gallery a --gallery b|./run: --gallery is given twice; it takes one value, a folder of styles or a style file (./run --help shows the usage)"
  "./run a.style b.style|./run: two styles given (a.style and b.style); it shows one (./run --help shows the usage)"
  "./run --check a --gallery b|./run: --check, --gallery and STYLE [--live] are three ways to run it: give one (./run --help shows the usage)"
  "./run --check a --live|./run: --check, --gallery and STYLE [--live] are three ways to run it: give one (./run --help shows the usage)"
  "./run --check $work/missing|./run: --check $work/missing: no such file or folder"
  "./run --gallery $work/missing|./run: --gallery $work/missing: no such file or folder"
  "./run $work/missing.style|./run: no such style: $work/missing.style"
  "./bench --bogus|./bench: unknown option --bogus (./bench --help shows the usage)"
  "./bench --rounds|./bench: --rounds takes a whole number above 0 (./bench --help shows the usage)"
  "./bench --rounds abc|./bench: --rounds takes a whole number above 0, not \"abc\" (./bench --help shows the usage)"
  "./bench --edits 0|./bench: --edits takes a whole number above 0, not \"0\" (./bench --help shows the usage)"
  "./bench --peer-rounds 12x|./bench: --peer-rounds takes a whole number above 0, not \"12x\" (./bench --help shows the usage)"
  "./bench --rounds 3 --rounds 4|./bench: --rounds is given twice; it takes one number (./bench --help shows the usage)"
)
for case in "${cases[@]}"; do
  read -r -a words <<<"${case%%|*}"
  expected=${case#*|}
  status=0
  "${words[@]}" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "${case%%|*} exited $status"
  [ "$(cat "$work/err")" = "$expected" ] || fail "${case%%|*} said: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "${case%%|*} printed on stdout: $(cat "$work/out")"
done
for program in ./run ./bench; do
  status=0
  "$program" --help >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 0 ] || fail "$program --help exited $status"
  head -n1 "$work/out" | grep -q "^usage: $program " || fail "$program --help said: $(head -n1 "$work/out")"
  # The whole of what it does, not cut in the middle of a sentence.
  tail -n1 "$work/out" | grep -q '[.)]$' || fail "$program --help ends in the middle of a sentence: $(tail -n1 "$work/out")"
  [ ! -s "$work/err" ] || fail "$program --help printed on stderr: $(cat "$work/err")"
done
grep -q 'With --check' <(./run --help) || fail "./run --help does not tell --check"
if [ $failures -eq 0 ]; then
  echo "./run's and ./bench's command lines: ${#cases[@]} mistakes, each one line naming the option; --help"
fi
[ $failures -eq 0 ]
