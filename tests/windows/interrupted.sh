#!/bin/sh
# interrupted.sh RUN WORK, inside scripts/wine-session: Ctrl+C ends a run of tavrelo-run.exe as
# SIGINT ends one on Linux. The runner starts a long scenario and then a short one; once the
# long one's trace is being written, wine hands the program a Ctrl+C (SIGINT to its process, as
# a terminal's Ctrl+C is). The run must stop there with status 130, its outputs whole: the trace
# rows complete, the pictures ended, the JUnit report with the long scenario interrupted and the
# short one not run, no temporary file left.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: interrupted.sh RUN WORK" >&2
    exit 2
fi
run=$1
work=$2
. "$(dirname "$0")/checks.sh"
cd "$work"
cp "$source_dir/tests/windows/interrupted/long.scn" "$source_dir/examples/bumper.scn" .

wine "$run" --out out --junit out/junit.xml long.scn bumper.scn >run.out 2>run.err &
program=$!
# The trace's temporary file appears once the long scenario runs.
started=no
for _ in $(seq 600); do
    if ls -a out 2>/dev/null | grep -q '^\.long\.csv\.'; then
        started=yes
        break
    fi
    sleep 0.05
done
[ $started = yes ] || fail "the long scenario's trace never appeared"
kill -INT $program
status=0
wait $program || status=$?

[ $status -eq 130 ] || fail "status $status, not 130"
tr -d '\r' <run.out >out.txt
grep -qx 'FAIL Twenty long years (interrupted)' out.txt || fail "the long scenario is not said to be interrupted: $(cat out.txt)"
grep -qx 'NOT RUN The bumper overrides collision avoidance' out.txt || fail "the short scenario is not said to be not run"
grep -qx '0 passed, 1 failed, 1 not run' out.txt || fail "the totals are not 0 passed, 1 failed, 1 not run"
grep -q '^long.scn:3: interrupted at t=' run.err || fail "no line says where it was interrupted: $(cat run.err)"

grep -q '<error message="long.scn:3: interrupted at t=' out/junit.xml || fail "JUnit does not give the interruption"
grep -q '<skipped message="not run: the run was interrupted"/>' out/junit.xml || fail "JUnit does not give the file not run"
# Every row of the trace has the header's columns, and the last ends its line.
awk -F, 'NR == 1 { columns = NF } NF != columns { bad = 1 } END { exit bad }' out/long.csv ||
    fail "the trace has a row cut short"
[ "$(tail -c 1 out/long.csv | od -An -c | tr -d ' ')" = '\n' ] || fail "the trace's last row is not ended"
tail -c 8 out/long.svg | grep -q '</svg>' || fail "the SVG is not ended"
tail -c 12 out/long.png | grep -q IEND || fail "the PNG is not ended"
leftover=$(ls -a out | grep '^\.[^.]' || true)
[ -z "$leftover" ] || fail "temporary files left: $leftover"

echo "interrupted.sh: $failures problems"
[ "$failures" -eq 0 ]
