#!/bin/sh
# same_outputs.sh LINUX_RUN WINDOWS_RUN WORK, inside scripts/wine-session: the runner on Windows
# writes what it writes on Linux. The Linux tavrelo-run and tavrelo-run.exe under wine each run,
# in a folder of their own with the same files, what `make scenarios` runs (the examples with
# every output, then explored with its seed), and the files of same_outputs/ run and explored
# (two files of one name, placed in folders of their own; a folder and a name that are no ASCII;
# rules that walks break, so counterexamples replaying a log from another folder). Every trace, picture and scenario file written
# must be the same bytes; the JUnit reports and the pages the same apart from dates and wall
# times and path separators; standard output and error the same apart from line ends. Then tavrelo-run.exe runs the
# examples once more given with backslashes and a wildcard of its own to expand, and must write
# the same JUnit report apart from the separators.
# Exit status 0 all the same, 1 not, 77 (a skip) when there is no Linux build to compare with.
set -eu
if [ $# -ne 3 ]; then
    echo "usage: same_outputs.sh LINUX_RUN WINDOWS_RUN WORK" >&2
    exit 2
fi
if [ ! -x "$1" ]; then
    echo "same_outputs.sh: SKIPPED: no Linux build of tavrelo-run at $1 to compare with (make build first)"
    exit 77
fi
linux_run=$1
windows_run=$2
work=$3
. "$(dirname "$0")/checks.sh"
# Wine reads the arguments it hands over in the locale's encoding, and the glob sorts bytewise.
export LC_ALL=C.UTF-8

# The runs, in SIDE/ (linux or windows) with RUN; each run's status and output kept in SIDE/.
run_side() {
    side=$1
    shift
    mkdir -p "$work/$side"
    cp -R "$source_dir/examples" "$work/$side/examples"
    cp -R "$source_dir/tests/windows/same_outputs" "$work/$side/fixture"
    (
        cd "$work/$side"
        number=0
        while read -r arguments; do
            number=$((number + 1))
            status=0
            # shellcheck disable=SC2086 # the arguments are words, the globs the shell's
            "$@" $arguments >"run$number.out" 2>"run$number.err" || status=$?
            echo "$status" >"run$number.status"
        done <<RUNS
--out out --junit out/junit.xml --coverage --report out/report.html examples/*.scn
--explore --walks 300 --seed 2026 --out out/explored --junit out/explored.xml examples/*.scn
--out fixture-run --junit fixture-run/junit.xml --report fixture-run/report.html fixture/*/*.scn
--explore --walks 50 --seed 7 --out fixture-out --junit fixture-out/junit.xml --report fixture-out/report.html fixture/*/*.scn
RUNS
    )
}
run_side linux "$linux_run"
run_side windows wine "$windows_run"

# Dates and wall times: the JUnit report's times, the page's date and its wall-time column and notes.
without_times() {
    sed -E -e 's/ time="[0-9.]+"/ time=""/g' -e 's/ timestamp="[^"]*"/ timestamp=""/g' \
        -e 's|<time datetime="[^"]*">[^<]*</time>|<time></time>|g' \
        -e 's|<td class="n">[0-9.]+ s</td></tr>|<td class="n"></td></tr>|g' -e 's/[0-9.]+ s wall/ wall/g' "$1"
}

compared=0
(
    cd "$work/linux"
    find out fixture-run fixture-out -type f | LC_ALL=C sort
    for number in 1 2 3 4; do
        printf 'run%s.out\nrun%s.err\nrun%s.status\n' "$number" "$number" "$number"
    done
) >"$work/files"
while IFS= read -r file; do
    linux=$work/linux/$file
    windows=$work/windows/$file
    compared=$((compared + 1))
    if [ ! -f "$windows" ]; then
        fail "tavrelo-run.exe wrote no $file"
        continue
    fi
    case $file in
    *.xml | *.html)
        # The paths the run made: a folder given without a separator is joined with Windows' own.
        without_times "$linux" >"$work/a"
        tr '\\' / <"$windows" >"$work/c"
        without_times "$work/c" >"$work/b"
        cmp -s "$work/a" "$work/b" ||
            fail "$file differs beyond dates, wall times and separators: $(diff "$work/a" "$work/b" | head -5)"
        ;;
    *.out | *.err)
        tr -d '\r' <"$windows" >"$work/b"
        cmp -s "$linux" "$work/b" || fail "$file differs beyond line ends: $(diff "$linux" "$work/b" | head -5)"
        ;;
    *)
        cmp -s "$linux" "$windows" || fail "$file differs"
        ;;
    esac
done <"$work/files"
(cd "$work/windows" && find out fixture-run fixture-out -type f) >"$work/written"
while IFS= read -r file; do
    [ -f "$work/linux/$file" ] || fail "tavrelo-run.exe wrote $file, which Linux did not"
done <"$work/written"

# The examples named the Windows way: backslashes, and a wildcard the program expands itself
# (quoted here, so that the shell leaves it alone). The same report, the separators apart.
(
    cd "$work/windows"
    wine "$windows_run" --out 'back\out' --junit 'back\out\junit.xml' --coverage --report 'back\out\report.html' \
        'examples\*.scn' >back.out 2>&1 || echo "status $?" >>back.out
)
without_times "$work/linux/out/junit.xml" >"$work/a"
if [ -f "$work/windows/back/out/junit.xml" ]; then
    tr '\\' / <"$work/windows/back/out/junit.xml" | sed 's|back/out|out|g' >"$work/c"
    without_times "$work/c" >"$work/b"
    cmp -s "$work/a" "$work/b" ||
        fail "the examples given as examples\\*.scn gave another JUnit report: $(diff "$work/a" "$work/b" | head -5)"
    grep -q 'classname="examples" file="examples\\bumper.scn"' "$work/windows/back/out/junit.xml" ||
        fail "examples\\bumper.scn is not of the class examples, as written"
else
    fail "the examples given as examples\\*.scn wrote no JUnit report: $(cat "$work/windows/back.out")"
fi

echo "same_outputs.sh: compared $compared files and outputs; $failures differ"
[ "$failures" -eq 0 ]
