#!/usr/bin/env bash
# The Windows downloads under Wine on Xvfb, driven with real mouse and keyboard events:
#  - the zip, unpacked into a folder with a Chinese name, starts by its quillmere.exe: a window "Quillmere";
#  - the bulk import writes its list beside the .exe;
#  - the crafting path (open, type, commit, export) writes the expected bytes into that folder, and an export
#    to a drive-letter path with backslashes lands there;
#  - the export's save chooser, on the format picked, writes where it was pointed;
#  - a file another program holds (tests/support/hold_file.cpp), a read-only file and a name Windows keeps for a
#    device are refused with a message box and left as they were, and the check names the cause;
#  - quillmere.exe --check and quillmere-check.exe print the problems (their paths with backslashes, in the
#    order of the file) and end with the check's exit codes; quillmere-check.exe --help describes itself;
#  - the installer installs silently (/S) for the user, with a Start-menu entry, and the installed program
#    starts and takes a drive as its pack; its uninstaller removes it and keeps the user's settings and game
#    ID table, and the program's folder only where the user left files in it.
# usage: smoke.sh BUILD_FOLDER [--screenshots]   (WINEPREFIX set; --screenshots renders docs/screenshots/*-windows.png)
set -euo pipefail
build=$(cd "$1" && pwd)
screenshots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../acceptance/fixtures
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to use}"
for tool in Xvfb xdotool openbox unzip cmp import; do
    command -v "$tool" >/dev/null || { echo "smoke: $tool is missing" >&2; exit 1; }
done
zip=$(ls "$build"/quillmere-*-windows-x64.zip | head -n1)
setup=$(ls "$build"/quillmere-*-setup.exe | head -n1)
hold_file=$build/tests/hold_file.exe
[ -f "$hold_file" ] || { echo "smoke: $hold_file is missing" >&2; exit 1; }

source "$here/../support/desktop.sh"
work=$desktop_work

fail() {
    echo "smoke: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/quillmere-wine-failure.png || true
    exit 1
}
# Wine starts and draws slower than the Linux build.
drive_patience=30 drive_pause=0.3 drive_type_delay=25 drive_key_delay=60
source "$here/../support/drive.sh"

start_desktop

shot() {
    [ "$screenshots" = --screenshots ] || return 0
    import -frame -window "$1" "$here/../../docs/screenshots/$2-windows.png" || fail "no screenshot of $2"
}
# Milliseconds since the epoch.
now() { date +%s%3N; }
# Waits up to 60 s for a condition (a command) to hold.
eventually() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# Another program holds the file (MODE exclusive or lock, see hold_file.cpp) until let_go.
hold() {
    rm -f "$work/hold-input" "$work/held"
    mkfifo "$work/hold-input"
    "$wine" "$hold_file" "$1" "$2" <"$work/hold-input" >"$work/held" 2>&1 &
    holder=$!
    exec 4>"$work/hold-input"
    eventually grep -q held "$work/held" || fail "hold_file did not hold $2: $(cat "$work/held")"
}
let_go() {
    exec 4>&-
    wait "$holder" || fail "hold_file ended with $?"
}
# Types a name into the export window and writes; the write fails with an error box.
export_refused() {
    click "$export" 400 36
    key ctrl+a
    typing "$1"
    click "$export" 184 40
    confirm 错误
}

# No game ID table and 100 % display scaling to begin with, whatever an earlier run left.
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Quillmere
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wineserver --wait

echo "the zip unpacks into a folder with a Chinese name and starts by its quillmere.exe"
mkdir -p "$work/玩家/脚本"
unzip -q "$zip" -d "$work/玩家/脚本"
folder=$(ls -d "$work"/玩家/脚本/quillmere-*-windows-x64)
for file in quillmere.exe quillmere-check.exe qtbase_zh_CN.qm LICENSE.txt README.txt; do
    [ -f "$folder/$file" ] || fail "the zip has no $file"
done
start=$(now)
(cd "$folder" && exec "$wine" quillmere.exe) >"$work/quillmere.log" 2>&1 &
app=$!
main=$(window Quillmere)
echo "main window after $(($(now) - start)) ms (including the $(awk -v p="$drive_pause" 'BEGIN { print 2 * p }') s the test waits once a window is up)"
shot "$main" MainWindow
size_at_100=$(xdotool getwindowgeometry "$main" | awk '/Geometry:/ { print $2 }')

echo "bulk import writes the typed list as 临时文件.txt beside the .exe"
bulk_import_steps "$main"
same_bytes "$folder/临时文件.txt" "$fixtures/ids.txt"

echo "crafting: shaped removal and a shaped recipe, committed and exported into the Chinese folder"
click "$main" 288 44
crafting=$(window "合成")
shot "$crafting" CraftingWindow
crafting_steps "$crafting"
close "$crafting" "合成"
click "$main" 64 148
export=$(window "导出")
click "$export" 400 36
typing "crafting"
click "$export" 184 40
confirm
same_bytes "$folder/crafting.zs" "$fixtures/crafting.zs"

echo "the same script exported to a drive-letter path with backslashes"
mkdir -p "$WINEPREFIX/drive_c/exports"
click "$export" 400 36
key ctrl+a
typing 'C:\exports\crafting'
click "$export" 184 40
confirm
same_bytes "$WINEPREFIX/drive_c/exports/crafting.zs" "$fixtures/crafting.zs"

echo "the save chooser opens on the format picked and the script is written where it points"
click "$export" 64 74
click "$export" 40 93 # .json, the first of the list
click "$export" 128 72
window "导出到文件" >/dev/null
# It offers the name written last with the format's extension; Wine's box selects all with Shift+Home.
key End shift+Home
typing 'C:\exports\chosen'
key Return
gone "导出到文件"
click "$export" 184 40
confirm
confirm 检查 # a recipe script is no fusion document
same_bytes "$WINEPREFIX/drive_c/exports/chosen.json" "$fixtures/crafting.zs"
click "$export" 64 74
click "$export" 40 113 # .zs again

echo "files the export may not replace: held by another program, read-only, a name Windows keeps for a device"
printf 'print("mine");\r\n' >"$work/mine.zs"
cp "$work/mine.zs" "$WINEPREFIX/drive_c/exports/held.zs"
for mode in exclusive lock; do
    hold "$mode" 'C:\exports\held.zs'
    export_refused 'C:\exports\held'
    let_go
    same_bytes "$WINEPREFIX/drive_c/exports/held.zs" "$work/mine.zs"
done
"$wine" cmd /c attrib +r 'C:\exports\held.zs' >/dev/null 2>&1
export_refused 'C:\exports\held'
"$wine" cmd /c attrib -r 'C:\exports\held.zs' >/dev/null 2>&1
same_bytes "$WINEPREFIX/drive_c/exports/held.zs" "$work/mine.zs"
export_refused 'C:\exports\con'
export_refused 'C:\exports\Aux.zs'
close "$export" "导出"
[ "$(ls "$WINEPREFIX/drive_c/exports")" = "$(printf 'chosen.json\ncrafting.zs\nheld.zs')" ] \
    || fail "the refused exports left files: $(ls "$WINEPREFIX/drive_c/exports")"

# After the exports: with a table, an export first lists the IDs the table lacks.
echo "game IDs: a log in a Chinese folder on drive C:, typed into the chooser, stored in %APPDATA%\\Quillmere"
mkdir -p "$WINEPREFIX/drive_c/users/Public/玩家"
cp "$here/../fixtures/ids/crafttweaker.log" "$WINEPREFIX/drive_c/users/Public/玩家/crafttweaker.log"
click "$main" 408 148
choose "导入游戏ID表" 'C:\users\Public\玩家\crafttweaker.log'
confirm
ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Quillmere/game-ids.dat >/dev/null 2>&1 \
    || fail "the game ID table is not in %APPDATA%\\Quillmere"

echo "closing the main window ends the program with exit code 0"
close "$main" Quillmere
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

echo "--check prints the problems and ends with the check's exit codes"
printf 'val a = 1\nrecipes.remove(<minecraft:stick>)\n' >"$folder/坏脚本.zs"
printf 'recipes.remove(<minecraft:stick>);\n' >"$folder/clean.zs"
problems=$'坏脚本.zs:2:8: ; expected\n坏脚本.zs:3:1: unexpected end of file'
expect_check() { # EXPECTED_STATUS EXPECTED_OUTPUT PROGRAM ARGUMENTS...
    local expected=$1 output=$2 status=0
    shift 2
    (cd "$folder" && "$wine" "$@") >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq "$expected" ] || fail "$* ended with $status, not $expected: $(cat "$work/err")"
    [ "$(tr -d '\r' <"$work/out")" = "$output" ] || fail "$* printed: $(cat "$work/out")"
}
mkdir -p "$WINEPREFIX/drive_c/users/Public/checked/sub"
printf 'recipes.remove(<minecraft:stnoe>);\nprint(1)\nprint(2);\n' >"$WINEPREFIX/drive_c/users/Public/checked/sub/坏.zs"
# The IDs of the log imported above; its problems in the order of the file.
in_order=$'C:\\users\\Public\\checked\\sub\\坏.zs:1:16: unknown item <minecraft:stnoe>; nearest <minecraft:stone>
C:\\users\\Public\\checked\\sub\\坏.zs:3:6: ; expected'
for program in "quillmere.exe --check" "quillmere-check.exe"; do
    read -ra command <<<"$program"
    expect_check 0 "" "${command[@]}" clean.zs
    expect_check 1 "$problems" "${command[@]}" 坏脚本.zs
    expect_check 2 "" "${command[@]}" missing.zs
    grep -q "missing.zs" "$work/err" || fail "$program says nothing of the missing file"
    # A folder named with forward slashes: the problems name its files with backslashes.
    expect_check 1 "$in_order" "${command[@]}" --ids 'C:\users\Public\玩家\crafttweaker.log' C:/users/Public/checked
done
echo "quillmere-check.exe --help describes the console program, which has no window"
(cd "$folder" && "$wine" quillmere-check.exe --help) >"$work/out" 2>&1
head -n1 "$work/out" | grep -q '^Usage: quillmere-check ' || fail "quillmere-check.exe --help printed: $(cat "$work/out")"
! grep -qi 'window' "$work/out" || fail "quillmere-check.exe --help speaks of a window: $(cat "$work/out")"
echo "the check names why it cannot read a file"
expect_reason() { # FILE REASON
    expect_check 2 "" quillmere-check.exe "$1"
    grep -qF "$2" "$work/err" || fail "quillmere-check.exe $1 said: $(cat "$work/err")"
}
hold exclusive 'C:\exports\held.zs'
expect_reason 'C:\exports\held.zs' "another program is using the file"
let_go
expect_reason 'C:\exports\nul.zs' "Windows reserves the name “nul.zs”"
expect_reason "C:\\exports\\$(printf 'n%.0s' $(seq 300)).zs" "the file name or path is too long"

echo "the installer installs silently for the user; the installed program starts and takes a drive as its pack"
programs=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local | head -n1)/Programs
made_programs=true
[ -d "$programs" ] && made_programs=false
"$wine" "$setup" /S
installed=$programs/Quillmere
[ -f "$installed/quillmere.exe" ] || fail "nothing installed under AppData/Local/Programs"
start_menu=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs | head -n1)
[ -f "$start_menu/Quillmere.lnk" ] || fail "no Start-menu entry"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmere'
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "no entry among the installed programs"
# Drive D: is a pack folder.
mkdir -p "$work/drive-d/scripts"
printf 'recipes.remove(<minecraft:stick>);\r\n' >"$work/drive-d/scripts/a.zs"
ln -sfn "$work/drive-d" "$WINEPREFIX/dosdevices/d:"
(cd "$installed" && exec "$wine" quillmere.exe) >"$work/installed.log" 2>&1 &
app=$!
main=$(window Quillmere)
click "$main" 528 148
pack=$(window "整合包")
click "$pack" 88 28
# Wine's folder chooser has a title of its own.
choose "Select Folder" 'D:\'
close "$pack" "整合包"
[ "$screenshots" = --screenshots ] && import -frame -window "$main" "$here/../../docs/screenshots/MainWindow-drive-pack-windows.png"
close "$main" Quillmere
wait "$app" || fail "the installed program ended with $?"
pack_setting='HKCU\Software\Quillmere\Quillmere\pack'
"$wine" reg query "$pack_setting" /v folder 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *D:/$' \
    || fail "the pack D: is not among the settings: $("$wine" reg query "$pack_setting" 2>&1)"

echo "the uninstaller removes the program and keeps the user's settings and game ID table"
uninstalled() { ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1; }
# As from the list of installed programs: it runs from a copy of itself, so that it can remove the folder.
"$wine" "$installed/uninstall.exe" /S
eventually uninstalled || fail "the uninstaller left its entry among the installed programs"
wineserver --wait
[ ! -e "$installed" ] || fail "the uninstaller left the program's folder: $(ls -A "$installed")"
if $made_programs; then
    [ ! -e "$programs" ] || fail "the uninstaller left the Programs folder the installer made"
fi
[ ! -e "$start_menu/Quillmere.lnk" ] || fail "the uninstaller left the Start-menu entry"
"$wine" reg query "$pack_setting" /v folder >/dev/null 2>&1 || fail "the uninstaller removed the user's settings"
! "$wine" reg query 'HKCU\Software\Quillmere' /v InstallDir >/dev/null 2>&1 || fail "the uninstaller left InstallDir"
ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Quillmere/game-ids.dat >/dev/null 2>&1 \
    || fail "the uninstaller removed the game ID table"

echo "installed again; the user's files in the program's folder stay when it is uninstalled"
"$wine" "$setup" /S
[ -f "$installed/quillmere.exe" ] || fail "the second install put nothing there"
cp "$work/mine.zs" "$installed/mine.zs"
"$wine" "$installed/uninstall.exe" /S
eventually uninstalled || fail "the second uninstall left its entry"
wineserver --wait
[ "$(ls -A "$installed")" = mine.zs ] || fail "after the uninstall the program's folder holds: $(ls -A "$installed")"
same_bytes "$installed/mine.zs" "$work/mine.zs"
# The later runs start without a pack, as at first.
"$wine" reg delete "$pack_setting" /f >/dev/null 2>&1
rm -f "$WINEPREFIX/dosdevices/d:"

echo "at 150 % display scaling the fixed-size windows scale as a whole"
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver --wait
(cd "$folder" && exec "$wine" quillmere.exe) >"$work/scaled.log" 2>&1 &
app=$!
main=$(window Quillmere)
size_at_150=$(xdotool getwindowgeometry "$main" | awk '/Geometry:/ { print $2 }')
# Two pixels either way: the system rounds the scaled client area and frame apart.
awk -F x -v scaled="$size_at_150" '{ split(scaled, s, "x")
        dx = s[1] - $1 * 1.5; dy = s[2] - $2 * 1.5; exit !(dx * dx <= 4 && dy * dy <= 4) }' <<<"$size_at_100" \
    || fail "at 150 % the main window is $size_at_150, not 1.5 times $size_at_100"
[ "$screenshots" = --screenshots ] && import -frame -window "$main" "$here/../../docs/screenshots/MainWindow-windows-150.png"
click "$main" $((288 * 3 / 2)) $((44 * 3 / 2))
crafting=$(window "合成")
[ "$screenshots" = --screenshots ] && import -frame -window "$crafting" "$here/../../docs/screenshots/CraftingWindow-windows-150.png"
close "$crafting" "合成"
close "$main" Quillmere
wait "$app" || fail "the scaled program ended with $?"
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
echo "smoke test passed"
