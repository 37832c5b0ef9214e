#!/usr/bin/env bash
# Usage: scripts/rally-strip.sh OUT.jpg [thirdtouch-strip options, such as --stage 4 --size 1200x900 --rally 2]
# Draws one rally and lays its frames out in rows of five on one sheet, oldest first; frames at a touch are framed in
# sun. Needs ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."

out="$1"
shift
frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT

build/release/bin/thirdtouch-strip --out "$frames" "$@" >/dev/null
for touch in "$frames"/*_touch.png; do
    [ -e "$touch" ] && mogrify -shave 16x16 -bordercolor '#FFC933' -border 16 "$touch"
done
montage "$frames"/frame_*.png -tile 5x -geometry 480x+4+4 -background '#221A4A' -quality 85 "$out"
echo "$out"
