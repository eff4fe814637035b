#!/usr/bin/env bash
# Fuzzes for a bounded time on a work copy of a target's seeds: formula_fuzz (the formula engine)
# takes fuzz/corpus/ and fuzz/regressions/, draw_fuzz (the whole Draw) fuzz/corpus/draw/ and
# fuzz/regressions/draw/, lesson_fuzz (lesson files) fuzz/corpus/lesson/ and
# fuzz/regressions/lesson/, complex_fuzz (w = f(z)) fuzz/corpus/complex/ and
# fuzz/regressions/complex/ with its own dictionary, view_fuzz (the Draw with the view options and
# the complex mode) fuzz/corpus/view/ and fuzz/regressions/view/.
# Usage: fuzz/run.sh BINARY SECONDS. Exits non-zero on any finding; the inputs that showed it
# stay in fuzz/corpus-work/NAME/findings/ and belong in the target's regressions folder.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY SECONDS" >&2
  exit 2
fi
binary=$(realpath "$1")
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$binary")
# The formula dictionary helps the targets that read formulas.
dict=(-dict="$here/formula.dict")
case "$name" in
  formula_fuzz) sub="" ;;
  draw_fuzz) sub="/draw" ;;
  lesson_fuzz)
    sub="/lesson"
    dict=()
    ;;
  complex_fuzz)
    sub="/complex"
    dict=(-dict="$here/complex.dict")
    ;;
  view_fuzz) sub="/view" ;;
  *)
    echo "$0: no seeds for $name" >&2
    exit 2
    ;;
esac
corpus="$here/corpus$sub"
regressions="$here/regressions$sub"
work="$here/corpus-work/$name"

rm -rf "$work"
mkdir -p "$work/corpus" "$work/kept" "$work/findings"
# Files only: a target's folder may hold the folder of another target.
find "$corpus" -maxdepth 1 -type f -exec cp {} "$work/corpus/" \;
if [ -d "$regressions" ]; then
  find "$regressions" -maxdepth 1 -type f -exec cp {} "$work/kept/" \;
fi

# The slowest legal input of the engine, a power of a base next to 1 with an exponent near 2^31,
# takes seconds; the timeout only has to catch a real hang.
status=0
"$binary" -max_total_time="$seconds" -timeout=300 -max_len=4096 \
  "${dict[@]}" -artifact_prefix="$work/findings/" -print_final_stats=1 \
  "$work/corpus" "$work/kept" >"$work/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
  tail -n 60 "$work/fuzz.log" >&2
  echo "$name found a problem (status $status); inputs in $work/findings/" >&2
  echo "Keep each as a regression test: copy it into $regressions/." >&2
  exit 1
fi
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz.log" | grep -o '[0-9]*$' || true)
echo "$name: nothing found in $seconds s (${runs:-?} inputs run; log in $work/fuzz.log)"
