#!/usr/bin/env bash
# Drives the real program under Xvfb and a window manager with real mouse and keyboard events,
# at the windows' own client coordinates, down to the bytes of the files it writes.
# usage: acceptance.sh QUILLMERE_BINARY FOLDER_WITH_FIXTURES
set -euo pipefail
binary=$1
fixtures=$2/fixtures
for tool in Xvfb xdotool openbox cmp import convert; do
    command -v "$tool" >/dev/null || { echo "acceptance: $tool is missing" >&2; exit 1; }
done

source "$(dirname "$0")/../support/desktop.sh"
work=$desktop_work

# The program writes relative paths and its list file into its own folder: give it a fresh one.
cp "$binary" "$work/quillmere"
# The imported game IDs go to the program's data folder, the chosen pack to its settings: fresh ones, not the
# user's.
export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
cp "$fixtures/../../fixtures/ids/crafttweaker.log" "$work/crafttweaker.log"

start_desktop

fail() {
    echo "acceptance: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/quillmere-acceptance-failure.png || true
    exit 1
}
source "$(dirname "$0")/../support/drive.sh"

(cd "$work" && exec ./quillmere) >"$work/quillmere.log" 2>&1 &
app=$!
main=$(window Quillmere)

echo "export right after start writes an empty file"
click "$main" 64 148
export=$(window "导出")
click "$export" 400 36
typing "empty"
click "$export" 184 40
confirm
close "$export" "导出"
same_bytes "$work/empty.zs" /dev/null

echo "bulk import writes the typed list"
bulk_import_steps "$main"
same_bytes "$work/临时文件.txt" "$fixtures/ids.txt"

# How much of the check strip at client X Y W H of a window is drawn in the colour of a problem (red) or of a
# script the game reads (green), as a share of its pixels.
strip_share() {
    local window=$1 x=$2 y=$3 width=$4 height=$5 colour=$6 test
    [ "$colour" = red ] && test='r-g>0.3' || test='g-r>0.15 && g-b>0.15'
    import -window "$window" -crop "${width}x${height}+${x}+${y}" +repage "$work/strip.png"
    convert "$work/strip.png" -fx "($test) ? 1 : 0" -format '%[fx:mean]' info:
}
# Waits until the strip shows some of that colour and none of the other.
strip_shows() {
    local other=green
    [ "$2" = green ] && other=red
    for _ in $(seq 30); do
        if awk -v a="$(strip_share "$1" 16 643 752 18 "$2")" -v b="$(strip_share "$1" 16 643 752 18 "$other")" \
            'BEGIN { exit !(a > 0.002 && b == 0) }'; then
            return 0
        fi
        sleep 0.2
    done
    fail "the check strip does not show $2"
}

echo "crafting: shaped removal and a shaped recipe, committed and exported"
click "$main" 288 44
crafting=$(window "合成")
crafting_steps "$crafting"
echo "crafting: the check strip under the box reads the statements, then a line typed by hand that the game cannot"
strip_shows "$crafting" green
click "$crafting" 392 600
key ctrl+End Return
typing "x = ;"
strip_shows "$crafting" red
close "$crafting" "合成"
click "$main" 64 148
export=$(window "导出")
click "$export" 400 36
typing "crafting"
click "$export" 184 40
confirm
close "$export" "导出"
same_bytes "$work/crafting.zs" "$fixtures/crafting.zs"

echo "mekanism: a crusher recipe from the machine menu, exported from the entry window"
click "$main" 64 92
mekanism=$(window "通用机械魔改")
click "$mekanism" 876 572
menu=$(window "mek机器选择")
click "$menu" 56 84
crusher=$(window "磨粉机")
click "$crusher" 156 56
typing "minecraft:iron_ore"
click "$crusher" 428 24
typing "mekanism:dust"
click "$crusher" 412 64
key ctrl+a
typing "2"
click "$crusher" 512 68
close "$crusher" "磨粉机"
close "$menu" "mek机器选择"
click "$mekanism" 1044 76
export=$(window "导出")
click "$export" 400 36
typing "mekanism"
click "$export" 184 40
confirm
close "$export" "导出"
close "$mekanism" "通用机械魔改"
same_bytes "$work/mekanism.zs" "$fixtures/mekanism.zs"

echo "modular machinery: a whole recipe, built and exported from the window"
click "$main" 528 44
machinery=$(window "模块化机械")
for field in "204 85 smelter" "476 93 40" "204 144 alloy1"; do
    read -r x y text <<<"$field"
    click "$machinery" "$x" "$y"
    typing "$text"
done
click "$machinery" 416 141
click "$machinery" 204 195
key Down Down
click "$machinery" 468 197
typing "20"
click "$machinery" 56 197
click "$machinery" 204 269
typing "minecraft:iron_ingot"
click "$machinery" 468 269
key ctrl+a
typing "2"
click "$machinery" 56 261
click "$machinery" 204 367
typing "minecraft:gold_ingot"
click "$machinery" 56 359
click "$machinery" 320 542
export=$(window "导出")
click "$export" 400 36
typing "machinery"
click "$export" 184 40
confirm
close "$export" "导出"
close "$machinery" "模块化机械"
same_bytes "$work/machinery.zs" "$fixtures/machinery.zs"

echo "game IDs: a log imported through the button and its chooser, IDs completed in the furnace window"
click "$main" 408 148
choose "导入游戏ID表" "$work/crafttweaker.log"
confirm
[ -s "$work/data/Quillmere/game-ids.dat" ] || fail "the game ID table was not stored"
click "$main" 408 44
furnace=$(window "熔炉")
click "$furnace" 228 92
typing "iron"
sleep 0.3
key Return
click "$furnace" 428 92
typing "ingotc"
sleep 0.3
key Tab
click "$furnace" 620 92
typing "0.5"
click "$furnace" 56 92
click "$furnace" 352 208
close "$furnace" "熔炉"
click "$main" 64 148
export=$(window "导出")
click "$export" 400 36
typing "furnace"
click "$export" 184 40
confirm
close "$export" "导出"
# The furnace's statement follows the machinery script that the payload still holds.
cat "$fixtures/machinery.zs" "$fixtures/furnace-ids.zs" >"$work/expected-furnace.zs"
same_bytes "$work/furnace.zs" "$work/expected-furnace.zs"

echo "fusion: one record, ids typed with and without quotes, exported as a .json file"
click "$main" 288 148
fusion=$(window "龙之研究")
for field in '252 72 "minecraft:egg"' "400 76" "252 72 minecraft:ice" "544 76" "252 176 minecraft:diamond" "400 180" \
    '252 120 "minecraft:nether_star"' "400 124" "400 236"; do
    read -r x y text <<<"$field"
    click "$fusion" "$x" "$y"
    if [ -n "$text" ]; then
        key ctrl+a
        typing "$text"
    fi
done
# The tier and mode lists take no typing: open each, go to its first item, step to the one wanted, take it.
click "$fusion" 252 298
key Home Return
click "$fusion" 272 386
key Home Down Return
click "$fusion" 400 388
click "$fusion" 136 452
reminder=$(window "提醒")
xdotool windowfocus --sync "$reminder" 2>/dev/null || true
key Return
gone "提醒"
export=$(window "导出")
click "$export" 64 74
key Home Return
click "$export" 400 36
typing "CustomFusionRecipes"
click "$export" 184 40
confirm
close "$export" "导出"
close "$fusion" "龙之研究"
same_bytes "$work/CustomFusionRecipes.json" "$fixtures/fusion.json"

echo "stages: the mob row over the imported ids, exported from the window"
click "$main" 640 44
stages=$(window "GameStage")
click "$stages" 260 148
typing "s1"
click "$stages" 610 148
click "$stages" 56 148
click "$stages" 440 788
export=$(window "导出")
click "$export" 400 36
typing "stages"
click "$export" 184 40
confirm
close "$export" "导出"
close "$stages" "GameStage"
same_bytes "$work/stages.zs" "$fixtures/stages.zs"

echo "more recipes: JEI's hide row over the imported ids, a completed item with an escaped description"
click "$main" 640 148
menu=$(window "更多配方")
click "$menu" 184 28
jei=$(window "JEI")
click "$jei" 532 84
click "$jei" 64 84
click "$jei" 372 252
typing "gold"
sleep 0.3
key Return
click "$jei" 516 308
typing 'say "hi" \ ok'
click "$jei" 64 252
click "$jei" 372 196
typing "minecraft.anvil"
click "$jei" 64 196
click "$jei" 136 364
export=$(window "导出")
click "$export" 400 36
typing "jei"
click "$export" 184 40
confirm
# The pack's table knows minecraft:dirt as a block only, which the game takes for an item as well: the check after
# the write has nothing to say.
close "$export" "导出"
close "$jei" "JEI"
close "$menu" "更多配方"
same_bytes "$work/jei.zs" "$fixtures/jei.zs"

echo "pack: a fixture pack chosen through the button and its folder chooser, exports into it, its check"
cp -r "$fixtures/../../fixtures/pack" "$work/pack"
cp "$work/pack/scripts/recipes.zs" "$work/hand-written.zs"
click "$main" 528 148
pack=$(window "整合包")
click "$pack" 88 28
choose "选择整合包文件夹" "$work/pack"
# The pack's log lists fewer than half the IDs imported above: following it asks first; OK takes it.
confirm "提醒"
holds "$work/config/Quillmere/Quillmere.conf" "folder=$work/pack" "the chosen pack was not remembered"
close "$pack" "整合包"
# A bare name goes into the pack's scripts folder.
click "$main" 64 148
export=$(window "导出")
click "$export" 400 36
typing "tweaks"
click "$export" 184 40
confirm
# The pack's table (now the fixture pack's) knows neither minecraft:dirt nor minecraft:gold_ingot.
confirm "检查"
same_bytes "$work/pack/scripts/tweaks.zs" "$fixtures/jei.zs"
# A hand-written script of the pack is not replaced without a question; Cancel keeps it.
click "$export" 400 36
key ctrl+a
typing "recipes"
click "$export" 184 40
question=$(window "信息：")
xdotool windowfocus --sync "$question" 2>/dev/null || true
key Escape
gone "信息："
close "$export" "导出"
same_bytes "$work/pack/scripts/recipes.zs" "$work/hand-written.zs"
click "$main" 528 148
pack=$(window "整合包")
click "$pack" 344 28
check=$(window "检查整合包脚本")
close "$check" "检查整合包脚本"
close "$pack" "整合包"

echo "closing the main window ends the program with exit code 0"
close "$main" Quillmere
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

echo "english: --lang en, the same presses export the same bytes"
# A run as the crafting scenario above had it: no game ID table yet, whose check would add a message, and no
# pack chosen, which would take the export.
rm -f "$work/crafting.zs"
export XDG_DATA_HOME="$work/data-en"
export XDG_CONFIG_HOME="$work/config-en"
(cd "$work" && exec ./quillmere --lang en) >"$work/quillmere-en.log" 2>&1 &
app=$!
main=$(window Quillmere)
click "$main" 288 44
crafting=$(window "Crafting")
crafting_steps "$crafting"
close "$crafting" "Crafting"
click "$main" 64 148
export=$(window "Export")
click "$export" 400 36
typing "crafting"
click "$export" 184 40
confirm "Information:"
close "$export" "Export"
same_bytes "$work/crafting.zs" "$fixtures/crafting.zs"
close "$main" Quillmere
wait "$app" || fail "exit code $?"

echo "english: chosen in the About window, at once and for the next start"
(cd "$work" && exec ./quillmere) >"$work/quillmere-choice.log" 2>&1 &
app=$!
main=$(window Quillmere)
click "$main" 640 92
about=$(window "关于")
click "$about" 204 404
about=$(window "About")
close "$about" "About"
close "$main" Quillmere
wait "$app" || fail "exit code $?"
(cd "$work" && exec ./quillmere) >"$work/quillmere-next.log" 2>&1 &
app=$!
main=$(window Quillmere)
click "$main" 288 44
crafting=$(window "Crafting")
close "$crafting" "Crafting"
close "$main" Quillmere
wait "$app" || fail "exit code $?"
