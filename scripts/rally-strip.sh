#!/usr/bin/env bash
# Usage: [TILE=PIXELS] scripts/rally-strip.sh OUT.jpg [thirdtouch-strip options, such as --stage 4 --size 1200x900]
# Draws one rally and lays its frames out in rows of five on one sheet, oldest first, each TILE pixels wide (480);
# frames at a touch are framed in sun, and those in which two team-mates are drawn on each other carry a red bar
# beneath; the count of those is printed. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

out="$1"
shift
tile="${TILE:-480}"
frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT

if ! build/release/bin/thirdtouch-strip --out "$frames" "$@" 2>"$frames/count" >/dev/null; then
    cat "$frames/count" >&2
    exit 1
fi
cat "$frames/count"
# Small first: a long rally at full size is more than the sheet needs, or than ImageMagick lets one command hold.
mogrify -resize "${tile}x" "$frames"/frame_*.png
for touch in "$frames"/*_touch*.png; do
    [ -e "$touch" ] && mogrify -shave 4x4 -bordercolor '#FFC933' -border 4 "$touch"
done
for overlap in "$frames"/*_overlap.png; do
    [ -e "$overlap" ] && mogrify -gravity south -background '#E8413C' -splice 0x10 "$overlap"
done
montage "$frames"/frame_*.png -tile 5x -geometry +3+3 -background '#221A4A' -quality 85 "$out"
echo "$out"
