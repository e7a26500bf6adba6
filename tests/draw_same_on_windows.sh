#!/bin/sh
# A picture is the same bytes on every machine: builds draw_sample for Windows with mingw-w64,
# runs it under wine, and compares the PNG and SVG it writes with those of the Linux build.
# Usage: tests/draw_same_on_windows.sh BUILD_DIR   (a configured Linux build of this tree)
# Needs g++-mingw-w64-x86-64-posix and wine; the first start of wine in its fresh prefix takes
# 10 to 30 seconds. Exit status 0 when both files are the same, 1 when not.
set -eu
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}

work=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$work/wine"
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/linux" "$work/windows"

# The Linux build makes the program and the source of the built-in fonts; the stb headers are
# copied into it as well, so the cross-compiler sees no other header of this machine's.
cmake --build "$build" --target draw_sample >/dev/null
"$build/tests/draw_sample" "$work/linux"

"$cxx" -std=c++20 -O2 -Wall -Wextra -static -I"$source" -isystem "$build/runner/draw/stb" \
    -o "$work/draw_sample.exe" "$source"/runner/draw/*.cpp "$build/runner/draw/fontdata.cpp" \
    "$source/tests/draw_sample.cpp"
wine "$work/draw_sample.exe" "$(winepath -w "$work/windows")"
wineserver -w

status=0
for file in sample.png sample.svg; do
    if cmp -s "$work/linux/$file" "$work/windows/$file"; then
        echo "same: $file ($(wc -c <"$work/linux/$file") bytes)"
    else
        echo "DIFFERENT: $file" >&2
        status=1
    fi
done
exit $status
