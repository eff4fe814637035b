#!/usr/bin/env bash
# Makes what the user guide shows from the program itself, so that the guide always matches it:
# every picture, rendered into docs/pictures/, and every quoted command with its output. The
# guide says what to make, in comment lines:
#   <!-- picture NAME.png ARGS... -->   docs/pictures/NAME.png is `nltransform render ARGS -o ...`
#                                       (ARGS quoted as in a shell: --eq1 'P[1]*2')
#   <!-- output: COMMAND -->            the lines up to <!-- end output --> become a text block
#   <!-- end output -->                 with "$ COMMAND" and what it prints (stdout and stderr)
# COMMAND runs in bash in a scratch folder that holds copies of the guide's lessons
# (docs/lessons/*.nlt), with this nltransform first on the PATH; it must end with status 0, so a
# command that is meant to fail shows its status (`...; echo $?`). A picture's ARGS are read from
# the top folder, where --load docs/lessons/NAME.nlt finds a lesson.
#
# Usage: tools/docs.sh            rewrites docs/pictures/ and the blocks of docs/guide.md
#        tools/docs.sh --check    makes them in a temporary folder and fails, naming each file,
#                                 where the committed ones differ from what the program makes now
#        tools/docs.sh --screenshot
#                                 also takes docs/pictures/windows.png with tools/screenshot.sh
#                                 (the windows under Xvfb, after Draw; --check never compares it,
#                                 since fonts and window managers differ)
# Uses build/nltransform, built first with the default preset when it is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."
# The same bytes on every machine: messages, sorting and the commands' own output.
export LC_ALL=C.UTF-8

mode=${1:-write}
case "$mode" in
  write | --check | --screenshot) ;;
  *)
    echo "usage: tools/docs.sh [--check | --screenshot]" >&2
    exit 2
    ;;
esac

guide=docs/guide.md
pictures=docs/pictures
# The one picture that is taken of the windows, not rendered; --check leaves it alone.
screenshot=windows.png

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Quiet unless the build fails.
configure() { cmake -DPRESET=default -P tools/configure-preset.cmake; }
if ! { [ -f build/build.ninja ] || configure; } >"$work/build.log" 2>&1 ||
  ! cmake --build build --target nltransform >>"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  echo "docs: cannot build build/nltransform" >&2
  exit 1
fi
program="$PWD/build/nltransform"
mkdir "$work/bin" "$work/pictures"
ln -s "$program" "$work/bin/nltransform"

# Renders every picture the guide names into $work/pictures.
make_pictures() {
  local line name args
  while IFS= read -r line; do
    [[ "$line" =~ ^\<!--\ picture\ ([A-Za-z0-9_-]+\.png)(\ .*)?\ --\>$ ]] || continue
    name=${BASH_REMATCH[1]}
    # The words of the shell-quoted arguments, as xargs reads them (no expansion).
    mapfile -d '' -t args < <(printf '%s\n' "${BASH_REMATCH[2]}" | xargs -r printf '%s\0')
    if [ -e "$work/pictures/$name" ]; then
      echo "docs: $guide names the picture $name twice" >&2
      return 1
    fi
    if ! "$program" render "${args[@]}" -o "$work/pictures/$name" </dev/null \
      >"$work/render.log" 2>&1; then
      echo "docs: the picture $name failed: nltransform render ${BASH_REMATCH[2]}" >&2
      cat "$work/render.log" >&2
      return 1
    fi
  done <"$guide"
}

# Writes the guide with every output block made again to $work/guide.md.
make_guide() {
  local line command status in_block=0
  local fence='```'
  while IFS= read -r line; do
    if [ "$in_block" = 1 ]; then
      [ "$line" = "<!-- end output -->" ] || continue
      in_block=0
    fi
    printf '%s\n' "$line"
    [[ "$line" =~ ^\<!--\ output:\ (.*)\ --\>$ ]] || continue
    command=${BASH_REMATCH[1]}
    in_block=1
    printf '%stext\n$ %s\n' "$fence" "$command"
    rm -rf "$work/scratch"
    mkdir "$work/scratch"
    if compgen -G "docs/lessons/*.nlt" >/dev/null; then cp docs/lessons/*.nlt "$work/scratch/"; fi
    status=0
    (cd "$work/scratch" && PATH="$work/bin:$PATH" bash -c "$command" </dev/null 2>&1) || status=$?
    if [ "$status" != 0 ]; then
      echo "docs: the command of an output block ended with status $status: $command" >&2
      return 1
    fi
    printf '%s\n' "$fence"
  done <"$guide"
  if [ "$in_block" = 1 ]; then
    echo "docs: $guide has an output block without <!-- end output -->" >&2
    return 1
  fi
}

# The README's sample lesson (the block after its "<!-- lesson: ... -->" line) must load and
# draw without a finding, so that a change of the format or the formulas shows.
check_readme_lesson() {
  awk '/^<!-- lesson: / { armed = 1; next }
       armed && /^```/ { if (inside) exit; inside = 1; next }
       inside { print }' README.md >"$work/readme.nlt"
  if [ ! -s "$work/readme.nlt" ]; then
    echo "docs: README.md has no sample lesson after a <!-- lesson: ... --> line" >&2
    return 1
  fi
  if ! "$program" points --load "$work/readme.nlt" </dev/null >/dev/null 2>"$work/readme.log" ||
    [ -s "$work/readme.log" ]; then
    echo "docs: the sample lesson of README.md does not draw cleanly:" >&2
    cat "$work/readme.log" >&2
    return 1
  fi
}

check_readme_lesson
make_pictures
make_guide >"$work/guide.md"

# Every picture the guide shows is one it makes (or the screenshot).
grep -o 'pictures/[A-Za-z0-9_-]*\.png' "$guide" | sort -u | while IFS= read -r shown; do
  name=${shown#pictures/}
  if [ "$name" != "$screenshot" ] && [ ! -e "$work/pictures/$name" ]; then
    echo "docs: $guide shows $shown, but no <!-- picture $name ... --> line makes it" >&2
    exit 1
  fi
done

if [ "$mode" = --check ]; then
  failed=0
  for made in "$work"/pictures/*.png; do
    name=${made##*/}
    if [ ! -e "$pictures/$name" ]; then
      echo "docs: $pictures/$name is missing" >&2
      failed=1
    elif ! cmp -s "$made" "$pictures/$name"; then
      echo "docs: $pictures/$name differs from what the program renders now" >&2
      failed=1
    fi
  done
  for committed in "$pictures"/*.png; do
    [ -e "$committed" ] || continue
    name=${committed##*/}
    if [ "$name" != "$screenshot" ] && [ ! -e "$work/pictures/$name" ]; then
      echo "docs: $committed is no longer made for the guide" >&2
      failed=1
    fi
  done
  if ! cmp -s "$work/guide.md" "$guide"; then
    echo "docs: the output blocks of $guide differ from what the program prints now:" >&2
    diff -u "$guide" "$work/guide.md" | head -n 40 >&2 || true
    failed=1
  fi
  if [ "$failed" = 1 ]; then
    echo "docs: run 'bash tools/docs.sh' and commit what it changes" >&2
    exit 1
  fi
  echo "docs: the guide's pictures and output blocks match the program"
  exit 0
fi

mkdir -p "$pictures"
for committed in "$pictures"/*.png; do
  [ -e "$committed" ] || continue
  name=${committed##*/}
  [ "$name" = "$screenshot" ] || [ -e "$work/pictures/$name" ] || rm "$committed"
done
cp "$work"/pictures/*.png "$pictures"/
cp "$work/guide.md" "$guide"
made=("$work"/pictures/*.png)
echo "docs: made ${#made[@]} pictures and the output blocks of $guide"

if [ "$mode" = --screenshot ]; then
  # Settings of its own, so that what this user's panel remembers does not show; the screen's
  # empty border trimmed off.
  XDG_CONFIG_HOME="$work/config" bash tools/screenshot.sh "$work/screen.png" "$program"
  convert "$work/screen.png" -trim +repage -strip "$pictures/$screenshot"
  echo "docs: took $pictures/$screenshot"
fi
