#!/usr/bin/env bash
# Installs what is missing, builds nltransform and starts it. Without a display it renders the
# default Draw to a PNG file instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
# A build folder configured another way is configured fresh from the preset.
cmake -DPRESET=default -P tools/configure-preset.cmake >/dev/null
cmake --build --preset default -j "$(nproc)" --target nltransform
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/nltransform "$@"
fi
out="$PWD/nltransform-default.png"
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): rendering the default Draw to $out instead."
exec build/nltransform render -o "$out"
