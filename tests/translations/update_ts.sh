#!/usr/bin/env bash
# The extractor over the window tables: run on the translation file in the repository it changes nothing (every
# text the program shows has its entry, nothing is lost); run on an old file it adds what is new as unfinished,
# keeps translations, a window's own entries and tooltips, and marks what the program no longer shows as vanished.
set -euo pipefail
tool=$1
ts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/current.ts"
"$tool" "$work/current.ts" >/dev/null
if ! cmp -s "$ts" "$work/current.ts"; then
    echo "translations/quillmere_en.ts is not up to date: run cmake --build build --target update-translations" >&2
    diff "$ts" "$work/current.ts" | head -40 >&2
    exit 1
fi

cat >"$work/old.ts" <<'TS'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Quillmere</name>
        <message>
            <source>修改熔炉配方</source>
            <translation>Furnace recipes</translation>
        </message>
        <message>
            <source>修改熔炉配方</source>
            <comment>tooltip</comment>
            <translation>Change furnace recipes</translation>
        </message>
        <message>
            <source>一个早已不用的标签</source>
            <translation>A label long gone</translation>
        </message>
    </context>
    <context>
        <name>CraftingWindow</name>
        <message>
            <source>数量</source>
            <translation>Qty</translation>
        </message>
    </context>
</TS>
TS
output=$("$tool" "$work/old.ts")
fail() { echo "$1" >&2; cat "$work/old.ts" >&2; exit 1; }
[[ $output == *" unfinished" ]] || fail "no summary: $output"
grep -q '<translation>Furnace recipes</translation>' "$work/old.ts" || fail "a translation was lost"
grep -q '<translation>Change furnace recipes</translation>' "$work/old.ts" || fail "a tooltip was lost"
grep -q '<translation>Qty</translation>' "$work/old.ts" || fail "a window's own entry was lost"
grep -q '<translation type="vanished">A label long gone</translation>' "$work/old.ts" || fail "a gone text not vanished"
grep -A1 '<source>修改工作台配方</source>' "$work/old.ts" | grep -q '<translation type="unfinished"></translation>' \
    || fail "a new text not unfinished"
[ "$(grep -c '<source>修改熔炉配方</source>' "$work/old.ts")" = 2 ] || fail "an entry was doubled"
