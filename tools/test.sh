#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the sources, builds nltransform and runs
# every test: the plain build, the elementary functions against MPFR, the user guide's pictures
# and quoted output, the Debian package (lintian, the desktop entry, the AppStream metadata), the
# sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), the Draw run and the windows
# under ThreadSanitizer, and a bounded fuzzing run of each fuzz target (NLT_FUZZ_SECONDS each).
# A build folder configured earlier another way is configured fresh from its preset.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh

jobs=$(nproc)
configure() { cmake -DPRESET="$1" -P tools/configure-preset.cmake; }
export QT_QPA_PLATFORM=offscreen

echo "== formatting"
# Before any build, so that a file clang-format would change fails in seconds.
git ls-files -z '*.cpp' '*.h' '*.inc' | xargs -0 clang-format --dry-run --Werror

echo "== plain build"
configure default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== the elementary functions against their true values"
# Every result must be the correctly rounded one: no miss on 20,000 arguments per function.
build/bench/elementary_check --count 20000

echo "== the guide's pictures and quoted output"
# The plain build's program must still draw and print what docs/guide.md shows.
bash tools/docs.sh --check

echo "== Debian package"
deb=$(bash tools/package.sh | tail -n 1)
# Errors fail; warnings are printed.
lintian --fail-on error "$deb"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "== sanitizer build"
configure sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== ThreadSanitizer build: the Draw run and the windows"
configure tsan
cmake --build --preset tsan -j "$jobs" --target app_tests gui_tests
ctest --preset tsan -j "$jobs"

echo "== fuzzing the formula engine, the whole Draw, lesson files, the complex formulas and the view options"
configure fuzz
cmake --build --preset fuzz -j "$jobs"
bash fuzz/run.sh build-fuzz/fuzz/formula_fuzz "${NLT_FUZZ_SECONDS:-30}"
bash fuzz/run.sh build-fuzz/fuzz/draw_fuzz "${NLT_FUZZ_SECONDS:-30}"
bash fuzz/run.sh build-fuzz/fuzz/lesson_fuzz "${NLT_FUZZ_SECONDS:-30}"
bash fuzz/run.sh build-fuzz/fuzz/complex_fuzz "${NLT_FUZZ_SECONDS:-30}"
bash fuzz/run.sh build-fuzz/fuzz/view_fuzz "${NLT_FUZZ_SECONDS:-30}"
