#!/usr/bin/env bash
# Fuzzes the formula engine for a bounded time on a work copy of the seed corpus.
# Usage: fuzz/run.sh BINARY SECONDS. Exits non-zero on any finding; the inputs that
# showed it stay in fuzz/corpus-work/findings/ and belong in fuzz/regressions/.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY SECONDS" >&2
  exit 2
fi
binary=$(realpath "$1")
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work="$here/corpus-work"

rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp "$here"/corpus/* "$work/corpus/"

# The slowest legal input, a power of a base next to 1 with an exponent near 2^31, takes
# seconds; the timeout only has to catch a real hang.
status=0
"$binary" -max_total_time="$seconds" -timeout=300 -max_len=4096 \
  -dict="$here/formula.dict" -artifact_prefix="$work/findings/" -print_final_stats=1 \
  "$work/corpus" "$here/regressions" >"$work/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
  tail -n 60 "$work/fuzz.log" >&2
  echo "formula_fuzz found a problem (status $status); inputs in $work/findings/" >&2
  echo "Keep each as a regression test: copy it into $here/regressions/." >&2
  exit 1
fi
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz.log" | grep -o '[0-9]*$' || true)
echo "formula_fuzz: nothing found in $seconds s (${runs:-?} inputs run; log in $work/fuzz.log)"
