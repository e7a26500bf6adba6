#!/bin/sh
# The install tree, laid into a temporary prefix, has everything a desktop needs: the program and
# the scenario runner with its window program, a desktop entry and AppStream metadata that their validators accept, the
# entry's icon in every size of the theme, the manual pages, and one application id and version
# throughout.
# Usage: install_tree.sh BUILD_DIR APP_ID VERSION
set -u
build=$1 id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
cd "$prefix" || exit 1

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
for file in share/man/man1/tavrelo-test.1.gz share/man/man1/tavrelo-run.1.gz share/doc/tavrelo-test/copyright \
    share/doc/tavrelo-test/changelog.gz "$desktop" "$metainfo"; do
    [ -f "$file" ] || fail "$file is not installed"
done
for program in bin/tavrelo-test bin/tavrelo-run libexec/tavrelo-test/tavrelo-run-window; do
    [ -x $program ] || fail "$program is not installed"
done
# The installed tavrelo-run hands a run that shows the window to the installed window program,
# which is the one to find that there is no display.
printf 'expect behaviour=Wander\n' >shown.scn
env -u DISPLAY -u WAYLAND_DISPLAY bin/tavrelo-run --show shown.scn 2>shown.err
[ $? -eq 2 ] && grep -q -- "--show needs a display" shown.err || { cat shown.err; fail "--show was not handed over"; }
rm -f shown.scn shown.err
gzip -t share/man/man1/*.1.gz share/doc/tavrelo-test/changelog.gz || fail "a compressed file is broken"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" >validate.out || { cat validate.out; fail "appstreamcli rejects $metainfo"; }

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = tavrelo-test ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not the application id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata launches no $id.desktop"
grep -q "$id" bin/tavrelo-test || fail "the program does not carry its id $id"

# The icon the entry names: the drawing, and each rendered size in the directory of its size.
icons=share/icons/hicolor
grep -q "<svg" "$icons/scalable/apps/$id.svg" || fail "no scalable icon $id.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x$size/apps/$id.png
    [ -f "$png" ] || fail "no $png"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [ "$dimensions" = "${size}x$size" ] || fail "$png is $dimensions"
done

# One version throughout: the project's, the newest release in the metadata, the changelog's
# newest entry and the manual page's footer.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metadata's newest release is $newest, the project is $version"
gzip -dc share/doc/tavrelo-test/changelog.gz | head -n 1 | grep -q "^tavrelo-test ($version)" || fail "the changelog's newest entry is not $version"
for page in share/man/man1/*.1.gz; do
    gzip -dc "$page" | grep -q '^\.TH .*"Tavrelo Test '"$version"'"' || fail "$page is not of $version"
done
echo "ok"
