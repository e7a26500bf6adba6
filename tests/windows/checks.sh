# shellcheck shell=sh
# Sourced by the Windows build's shell tests once they have checked their arguments: refuses to
# run outside scripts/wine-session, gives source_dir (the source tree) and fail (a check that
# failed: said on standard error under the test's name, and counted in failures), and empties the
# test's work folder WORK, which it names by its whole path from then on.
if [ -z "${TAVRELO_WINE_SESSION:-}" ]; then
    echo "${0##*/}: run it inside scripts/wine-session" >&2
    exit 2
fi
# shellcheck disable=SC2034 # for the test that sources this
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

failures=0
fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    failures=$((failures + 1))
}
