#!/usr/bin/env bash
# Builds nltransform and its Debian package, nltransform_<version>_amd64.deb, in the top folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -DPRESET=default -P tools/configure-preset.cmake >/dev/null
cmake --build --preset default -j "$(nproc)" --target nltransform nlt_packaging
(cd build && cpack -G DEB)
deb=$(cd build && ls nltransform_*_amd64.deb)
mv "build/$deb" .
echo "$PWD/$deb"
