#!/usr/bin/env bash
# Shows the real windows: starts nltransform on a virtual X display, finds both windows by their
# captions, clicks Draw, saves a screenshot of the whole screen to OUTPUT.png and clicks Exit,
# which must end the program with exit code 0.
# Usage: tools/screenshot.sh OUTPUT.png [PROGRAM]   (PROGRAM defaults to build/nltransform, built
# with the default preset first). Needs xvfb, xdotool and imagemagick. The windows are shown in
# English whatever the locale, since they are found by their English captions.
set -euo pipefail

if [ "${1:-}" = "--on-display" ]; then
  out=$2
  program=$3
  LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT

  # The window whose caption is exactly $1, waiting for it to appear for at most 20 seconds.
  find_window() {
    timeout 20 xdotool search --sync --name "^$1\$" | head -n 1
  }
  panel=$(find_window "Control panel") || true
  plot=""
  [ -z "$panel" ] || plot=$(find_window "Nonlinear Transform") || true
  if [ -z "$panel" ] || [ -z "$plot" ]; then
    echo "screenshot: the windows 'Control panel' and 'Nonlinear Transform' were not found" >&2
    exit 1
  fi

  # Client-area centres of Start_Button (7, 13, 59 x 27) and Button1 (91, 13, 59 x 27).
  xdotool mousemove --window "$panel" 36 26 click 1
  sleep 1
  import -window root "$out"
  xdotool mousemove --window "$panel" 120 26 click 1

  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "screenshot: the program still runs 20 seconds after Exit was clicked" >&2
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  trap - EXIT
  if [ "$status" -ne 0 ]; then
    echo "screenshot: Exit ended the program with code $status instead of 0" >&2
    exit 1
  fi
  echo "Screenshot written to $out; Exit ended the program with code 0."
  exit 0
fi

for tool in xvfb-run xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "screenshot: $tool is missing (Debian packages xvfb, xdotool and imagemagick)" >&2
    exit 1
  fi
done

out=$(realpath -m "${1:?usage: tools/screenshot.sh OUTPUT.png [PROGRAM]}")
program=${2:+$(realpath -m "$2")}
cd "$(dirname "$0")/.."
if [ -z "$program" ]; then
  cmake -DPRESET=default -P tools/configure-preset.cmake >/dev/null
  cmake --build --preset default --target nltransform
  program="$PWD/build/nltransform"
fi
exec xvfb-run -a -s "-screen 0 1000x600x24" bash "$PWD/tools/screenshot.sh" --on-display "$out" "$program"
