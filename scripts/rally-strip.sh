#!/usr/bin/env bash
# Usage: [TILE=PIXELS] scripts/rally-strip.sh OUT.jpg [thirdtouch-strip options, such as --stage 4 --size 1200x900]
# Draws one rally and lays its frames out in rows of five on one sheet, oldest first, each TILE pixels wide (480);
# frames at a touch are framed in sun. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

out="$1"
shift
tile="${TILE:-480}"
frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT

build/release/bin/thirdtouch-strip --out "$frames" "$@" >/dev/null
# Small first: a long rally at full size is more than the sheet needs, or than ImageMagick lets one command hold.
mogrify -resize "${tile}x" "$frames"/frame_*.png
for touch in "$frames"/*_touch.png; do
    [ -e "$touch" ] && mogrify -shave 4x4 -bordercolor '#FFC933' -border 4 "$touch"
done
montage "$frames"/frame_*.png -tile 5x -geometry +3+3 -background '#221A4A' -quality 85 "$out"
echo "$out"
