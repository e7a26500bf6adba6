#!/bin/sh
# installer.sh WORK VERSION TEST_EXE RUN_EXE, inside scripts/wine-session: packages the two
# programs with scripts/windows-package into WORK, then under wine checks the checksums of both
# downloads, the zip (the files it should hold; the programs start from an unzipped folder
# anywhere) and the installer, silently:
# installed under Program Files with its Start menu entry and its Apps & features entry; the
# PATH untouched unless asked, then one entry added; a PATH too long to change safely left whole;
# and the uninstaller removing all of it and leaving the PATH as it found it. The test bench starts
# from the unzipped folder and from the Start menu entry, and closes each time as the operator
# closes it; tavrelo-run.exe answers --version from each place.
set -eu
if [ $# -ne 4 ]; then
    echo "usage: installer.sh WORK VERSION TEST_EXE RUN_EXE" >&2
    exit 2
fi
work=$1
version=$2
. "$(dirname "$0")/checks.sh"
"$source_dir/scripts/windows-package" "$work" "$version" "$3" "$4" >/dev/null
setup=$work/tavrelo-test-$version-setup.exe
zip=$work/tavrelo-test-$version-windows.zip
sums=$work/tavrelo-test-$version-sha256.txt
stage=$work/package/tavrelo-test-$version

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Tavrelo Test"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrelo Test.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TavreloTest'
environment_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'

# "TYPE DATA" of a registry value, or nothing when it is not there.
value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^    $2    \(REG_[A-Z_]*\)    \(.*\)$/\1 \2/p"
}
set_path() {
    wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$1" /f >/dev/null
}
# Every file and folder of drive C but the temporary ones, into WORK/NAME.
files() {
    (cd "$drive_c" && find . -path '*/Temp' -prune -o -print | LC_ALL=C sort) >"$work/$1"
}
same_files() {
    files files-after
    diff "$work/files-before" "$work/files-after" >&2 || fail "$1"
}
# Closes the test bench's window (wine's taskkill without /F sends it WM_CLOSE) until the program
# has ended; false when it was never seen running, or ran on, within 20 s.
close_test_bench() {
    seen=""
    for _ in $(seq 100); do
        if wine taskkill /IM tavrelo-test.exe >/dev/null 2>&1; then
            seen=1
        elif [ -n "$seen" ]; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}
# The uninstaller copies itself away and returns at once; it is done when the key is gone.
uninstall() {
    wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
    for _ in $(seq 300); do
        [ -z "$(value "$uninstall_key" DisplayName)" ] && [ ! -e "$folder" ] && return
        sleep 0.1
    done
    fail "the uninstaller did not finish in 30 s"
}

if [ -e "$folder" ] || [ -n "$(value "$uninstall_key" DisplayName)" ]; then
    echo "installer.sh: Tavrelo Test is installed in $WINEPREFIX already; remove it first" >&2
    exit 1
fi
path_before=$(value "$environment_key" Path)
trap 'set_path "${path_before#REG_EXPAND_SZ }"' EXIT
[ "${path_before%% *}" = REG_EXPAND_SZ ] || fail "the prefix's PATH is not REG_EXPAND_SZ: $path_before"

# The checksums of both downloads, as sha256sum checks them.
(cd "$work" && sha256sum --check --quiet "$sums") || fail "the checksums do not match the downloads"
[ "$(wc -l <"$sums")" -eq 2 ] || fail "the checksums are not of the two downloads: $(cat "$sums")"

# The zip: the programs, README, licence and notices in one folder, which runs where it lands.
expected="tavrelo-test-$version/
tavrelo-test-$version/LICENSE.txt
tavrelo-test-$version/README.md
tavrelo-test-$version/THIRD-PARTY-NOTICES.txt
tavrelo-test-$version/tavrelo-run.exe
tavrelo-test-$version/tavrelo-test.exe"
[ "$(unzip -Z1 "$zip" | LC_ALL=C sort)" = "$expected" ] || fail "the zip holds: $(unzip -Z1 "$zip")"
unzipped="$work/any folder/façade"
mkdir -p "$unzipped"
unzip -q "$zip" -d "$unzipped"
(cd "$work" && wine "$unzipped/tavrelo-test-$version/tavrelo-run.exe" --version >/dev/null) ||
    fail "tavrelo-run.exe --version failed from the unzipped folder"
(cd "$work" && wine "$unzipped/tavrelo-test-$version/tavrelo-test.exe") &
bench=$!
close_test_bench || fail "tavrelo-test.exe from the unzipped folder did not start, or did not close"
status=0
wait "$bench" || status=$?
[ "$status" -eq 0 ] || fail "tavrelo-test.exe from the unzipped folder ended with status $status"

# Installed silently, with nothing asked.
files files-before
wine "$setup" /S || fail "setup /S failed"
for file in tavrelo-test.exe tavrelo-run.exe README.md LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$stage/$file" "$folder/$file" || fail "$file is not installed as packaged"
done
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start menu entry"
(cd "$work" && wine "$folder/tavrelo-run.exe" --version >/dev/null) || fail "the installed tavrelo-run.exe --version failed"
# In the background: an entry that names no program leaves `start` waiting on an error box.
(cd "$work" && wine start /unix "$shortcut") &
starter=$!
close_test_bench || fail "the Start menu entry did not start the test bench, or it did not close"
kill "$starter" 2>/dev/null || true
for pair in "DisplayName=REG_SZ Tavrelo Test" "DisplayVersion=REG_SZ $version" \
    "Publisher=REG_SZ Tavrelo Test developers" \
    'DisplayIcon=REG_SZ C:\Program Files\Tavrelo Test\tavrelo-test.exe,0' \
    'UninstallString=REG_SZ "C:\Program Files\Tavrelo Test\uninstall.exe"' \
    'QuietUninstallString=REG_SZ "C:\Program Files\Tavrelo Test\uninstall.exe" /S' \
    'InstallLocation=REG_SZ C:\Program Files\Tavrelo Test' "NoModify=REG_DWORD 0x1" "NoRepair=REG_DWORD 0x1"; do
    name=${pair%%=*}
    [ "$(value "$uninstall_key" "$name")" = "${pair#*=}" ] ||
        fail "$name is '$(value "$uninstall_key" "$name")', not '${pair#*=}'"
done
size=$(value "$uninstall_key" EstimatedSize)
if [ "${size%% *}" != REG_DWORD ] || [ $((${size#* })) -le 100 ]; then
    fail "EstimatedSize is '$size'"
fi
[ -z "$(value "$uninstall_key" AddedToPath)" ] || fail "AddedToPath set though not asked"
[ "$(value "$environment_key" Path)" = "$path_before" ] || fail "the PATH changed though not asked"
uninstall
same_files "uninstalling left or took the files above"
[ "$(value "$environment_key" Path)" = "$path_before" ] || fail "the PATH changed on uninstalling"

# Asked to: the folder appended to the PATH once, found there, and taken out again.
wine "$setup" /S /ADDTOPATH || fail "setup /S /ADDTOPATH failed"
[ "$(value "$environment_key" Path)" = "$path_before;C:\\Program Files\\Tavrelo Test" ] ||
    fail "the PATH is '$(value "$environment_key" Path)' after /ADDTOPATH"
# Under wine a process started right after the installer now and then starts without the PATH the
# installer wrote (seen twice in twenty runs, with the registry already holding it): asked again a
# moment later, it has it.
found_through_path() {
    for _ in 1 2 3; do
        found=$(cd "$work" && wine cmd.exe /c "tavrelo-run.exe --version" 2>&1) && return 0
        sleep 1
    done
    return 1
}
found_through_path || fail "tavrelo-run.exe is not found through the PATH (status $?): $found"
uninstall
[ "$(value "$environment_key" Path)" = "$path_before" ] || fail "the PATH is '$(value "$environment_key" Path)' after uninstalling"
same_files "uninstalling after /ADDTOPATH left or took the files above"

# A PATH longer than the installer's strings: left exactly as it was, the programs installed anyway.
long_path="${path_before#REG_EXPAND_SZ }"
while [ ${#long_path} -le 1100 ]; do
    long_path="$long_path;C:\\Tools\\a folder with a long name"
done
set_path "$long_path"
wine "$setup" /S /ADDTOPATH || fail "setup /S /ADDTOPATH failed with a long PATH"
[ "$(value "$environment_key" Path)" = "REG_EXPAND_SZ $long_path" ] || fail "a long PATH was changed"
[ -f "$folder/tavrelo-run.exe" ] || fail "nothing installed with a long PATH"
uninstall
[ "$(value "$environment_key" Path)" = "REG_EXPAND_SZ $long_path" ] || fail "a long PATH was changed on uninstalling"

if [ "$failures" -gt 0 ]; then
    echo "installer.sh: $failures failed" >&2
    exit 1
fi
echo "installer.sh: installed, checked and removed under wine"
