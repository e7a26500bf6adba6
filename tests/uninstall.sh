#!/bin/sh
# make install, then make uninstall, through the scripts they run, into a prefix and into a
# DESTDIR, both already holding another program's files: afterwards nothing of ours is left in
# either, and nothing else is gone. A package built in between (CPack rewrites cmake's own list
# of installed files) changes nothing, and uninstalling one destination leaves the other as it was.
# Usage: uninstall.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
root=$(mktemp -d)
# The listings live outside the tree they list: find may read a folder before sort creates them.
lists=$(mktemp -d)
trap 'rm -rf "$root" "$lists"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Another program's files, in the folders we share with it.
for tree in "$root/prefix" "$root/stage/usr"; do
    for file in bin/other share/applications/other.desktop share/icons/hicolor/48x48/apps/other.png \
        share/doc/other/copyright share/man/man1/other.1.gz; do
        mkdir -p "$(dirname "$tree/$file")" && echo other >"$tree/$file"
    done
done
find "$root" | sort >"$lists/before"

"$source/scripts/install" "$build" "" "$root/prefix" >/dev/null || fail "install into the prefix"
"$source/scripts/install" "$build" "$root/stage" /usr >/dev/null || fail "install into DESTDIR"
[ -x "$root/prefix/bin/tavrelo-test" ] || fail "nothing installed into the prefix"
[ -x "$root/stage/usr/bin/tavrelo-test" ] || fail "nothing installed into DESTDIR"
staged=$(find "$root/stage" | sort)

# The install step is the same for every CPack generator; TGZ needs no dpkg-dev.
cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$root/package" >/dev/null || fail "cpack"
rm -rf "$root/package"

"$source/scripts/uninstall" "$build" "" "$root/prefix" >/dev/null || fail "uninstall from the prefix"
[ "$(find "$root/stage" | sort)" = "$staged" ] || fail "uninstalling the prefix changed DESTDIR"
"$source/scripts/uninstall" "$build" "$root/stage" /usr >/dev/null || fail "uninstall from DESTDIR"
find "$root" | sort >"$lists/after"

gone=$(comm -23 "$lists/before" "$lists/after")
[ -z "$gone" ] || fail "removed what was not ours: $gone"
# What is left beyond the other program's files: only shared folders, which stay even when empty.
for path in $(comm -13 "$lists/before" "$lists/after"); do
    [ -d "$path" ] || fail "left behind: $path"
    case $path in */tavrelo-test) fail "left our folder behind: $path" ;; esac
done
"$source/scripts/uninstall" "$build" "" "$root/prefix" 2>/dev/null && fail "uninstalled twice"
echo "ok"
