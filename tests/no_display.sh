#!/bin/sh
# With no display to open, the program says so in one line on standard error and exits with 1,
# without Qt's abort.
set -u
program=$1
out=$(mktemp)
runtime=$(mktemp -d) # Wayland's client library looks for its socket here, and complains without one
trap 'rm -rf "$out" "$runtime"' EXIT

check() { # expected-line, then the environment to run with
    expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$out" >/dev/null
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "exit status $status, expected 1"; cat "$out"; exit 1
    fi
    if [ "$(cat "$out")" != "$expected" ]; then
        echo "standard error was:"; cat "$out"; echo "expected: $expected"; exit 1
    fi
}

check "tavrelo-test: no display to open (DISPLAY is not set)"
check "tavrelo-test: cannot open display :97" DISPLAY=:97
# Asked for Wayland, the message names Wayland's variable, whatever DISPLAY holds.
check "tavrelo-test: no display to open (WAYLAND_DISPLAY is not set)" QT_QPA_PLATFORM=wayland DISPLAY=:97 XDG_RUNTIME_DIR="$runtime"
check "tavrelo-test: cannot open display wayland-97" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-97 XDG_RUNTIME_DIR="$runtime"
echo "ok"
