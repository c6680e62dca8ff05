#!/usr/bin/env bash
# Draws every picture of assets/ in the sizes title bars and task bars show an icon in, into assets/icons/
# (NAME-16.png ... NAME-64.png), so that the program never scales a full picture down for a window icon.
# Run again after a picture in assets/ changed. usage: tools/logo/icon_sizes.sh   (needs ImageMagick)
set -euo pipefail
cd "$(dirname "$0")/../../assets"
mkdir -p icons
for picture in *.png; do
    for side in 16 24 32 48 64; do
        convert "$picture" -filter Lanczos -resize "${side}x${side}" -strip -depth 8 "PNG32:icons/${picture%.png}-$side.png"
    done
done
