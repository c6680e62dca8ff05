#!/usr/bin/env bash
# The Windows downloads under Wine on Xvfb, driven with real mouse and keyboard events:
#  - the zip, unpacked into a folder with a Chinese name, starts by its quillmere.exe: a window "Quillmere";
#  - the bulk import writes its list beside the .exe;
#  - the crafting path (open, type, commit, export) writes the expected bytes into that folder, and an export
#    to a drive-letter path with backslashes lands there;
#  - quillmere.exe --check and quillmere-check.exe print the problems and end with the check's exit codes;
#  - the installer installs silently (/S) for the user, with a Start-menu entry, and the installed program
#    starts; its uninstaller removes it.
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
close "$export" "导出"
same_bytes "$WINEPREFIX/drive_c/exports/crafting.zs" "$fixtures/crafting.zs"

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
for program in "quillmere.exe --check" "quillmere-check.exe"; do
    read -ra command <<<"$program"
    expect_check 0 "" "${command[@]}" clean.zs
    expect_check 1 "$problems" "${command[@]}" 坏脚本.zs
    expect_check 2 "" "${command[@]}" missing.zs
    grep -q "missing.zs" "$work/err" || fail "$program says nothing of the missing file"
done

echo "the installer installs silently for the user; the installed program starts"
"$wine" "$setup" /S
installed=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Quillmere 2>/dev/null | head -n1)
[ -n "$installed" ] && [ -f "$installed/quillmere.exe" ] || fail "nothing installed under AppData/Local/Programs"
ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Quillmere.lnk >/dev/null 2>&1 \
    || fail "no Start-menu entry"
(cd "$installed" && exec "$wine" quillmere.exe) >"$work/installed.log" 2>&1 &
app=$!
main=$(window Quillmere)
close "$main" Quillmere
wait "$app" || fail "the installed program ended with $?"
"$wine" "$installed/uninstall.exe" /S _?="$(cd "$installed" && "$wine" winepath -w . 2>/dev/null | tr -d '\r')"
[ ! -e "$installed/quillmere.exe" ] || fail "the uninstaller left quillmere.exe"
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
