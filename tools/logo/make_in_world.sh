#!/usr/bin/env bash
# Draws the in-world crafting window's icon: items dropping into a block of water. Run once; the PNG is in assets/.
# usage: make_in_world.sh [OUTPUT.png]   (needs ImageMagick)
set -euo pipefail
convert -size 512x512 xc:none \
    -fill '#357a4a' -draw 'roundrectangle 16,16 496,496 80,80' \
    -stroke '#1d2a24' -strokewidth 6 -draw 'stroke-linejoin round' \
    -fill '#7a5230' -draw 'polygon 136,286 256,356 256,476 136,406' \
    -fill '#5b3b20' -draw 'polygon 256,356 376,286 376,406 256,476' \
    -fill '#3d8fd9' -draw 'polygon 256,216 376,286 256,356 136,286' \
    -stroke '#bfe3ff' -strokewidth 5 -fill none \
    -draw 'ellipse 256,286 56,30 0,360' -draw 'ellipse 256,286 26,14 0,360' \
    -stroke '#ffffff' -strokewidth 8 -draw 'stroke-linecap round' \
    -draw 'line 196,40 196,84' -draw 'line 226,28 226,70' \
    -draw 'line 300,96 300,140' -draw 'line 330,86 330,124' \
    -stroke '#1d2a24' -strokewidth 6 \
    -fill '#e8463c' -draw 'polygon 212,96 246,130 212,176 178,130' \
    -fill '#ffd23f' -draw 'polygon 286,160 346,160 362,196 270,196' \
    -depth 8 "PNG32:${1:-in_world.png}"
