#!/bin/sh
# tavrelo-run --show on an X display that goes away in the middle of a run: the run is wound up
# as when its window is closed. Status 1, the scenario under way failed where it stood, the one
# before it passed, the JUnit report written whole, and nothing of Qt's own on standard error.
# Skipped (77) without Xvfb.
set -u
run=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is missing"; exit 77; }
work=$(mktemp -d)
xvfb=""
runner=""
trap '[ -z "$runner" ] || kill "$runner" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'scenario "Short"\nwait 1s\nexpect time=1\n' >short.scn
printf 'scenario "Long"\nwait 3600s\nexpect time=3600\n' >long.scn
mkfifo display out
fail() { echo "$1"; echo "standard error:"; cat err; exit 1; }

# Xvfb writes the number of the display it chose once it takes connections.
Xvfb -displayfd 3 -nolisten tcp 3>display 2>/dev/null &
xvfb=$!
read -r number <display || fail "Xvfb did not start"
env -u WAYLAND_DISPLAY DISPLAY=":$number" QT_QPA_PLATFORM=xcb \
    "$run" --show --junit junit.xml short.scn long.scn >out 2>err &
runner=$!
exec 4<out
# The first file's line comes once its run is over and the next one's is under way.
read -r line <&4 || fail "no line from the first scenario"
case $line in "PASS Short"*) ;; *) fail "the first line was: $line" ;; esac
kill "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=""
wait "$runner"
status=$?
runner=""
rest=$(cat <&4)
[ "$status" -eq 1 ] || fail "exit status $status, expected 1; standard output: $rest"
case $rest in *"FAIL Long"*"1 passed, 1 failed"*) ;; *) fail "standard output after the first line: $rest" ;; esac
[ "$(wc -l <err)" -eq 1 ] || fail "more than the one failure on standard error"
grep -q '^long.scn:2: the display went away (t=' err || fail "no failure of the long scenario"
grep -q '<failure message="long.scn:2: the display went away' junit.xml || { cat junit.xml; fail "JUnit: no failure"; }
tail -n 1 junit.xml | grep -q '^</testsuites>$' || { cat junit.xml; fail "JUnit: not whole"; }
echo "ok"
