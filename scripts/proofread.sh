#!/usr/bin/env bash
# Usage: scripts/proofread.sh [RUNS_AT_ONCE]
# Visits every window in all 16 languages at 4:3, 16:9 and 21:9, and lists the texts that cannot be read.
set -euo pipefail
cd "$(dirname "$0")/.."

locales=(ko_KR en_US ja_JP zh_CN zh_TW de_DE it_IT es_ES fr_FR id_ID pt_BR vi_VN tr_TR th_TH ru_RU hi_IN)
sizes=(1440x1080 1920x1080 2520x1080)

proofread() {
    set -o pipefail
    local journeys=tests/journeys drive=(build/release/bin/thirdtouch-drive --proofread --locale "$1" --size "$2")
    {
        "${drive[@]}" $journeys/gallery.drive &&
            "${drive[@]}" --settings $journeys/settings/regional.ini $journeys/gallery/regional.drive
    } 2>&1 | sed "s/^/$1 $2: /"
}
export -f proofread

for locale in "${locales[@]}"; do
    for size in "${sizes[@]}"; do echo "$locale $size"; done
done | xargs -L1 -P"${1:-$(nproc)}" bash -c 'proofread "$@"' _
echo "Every text can be read."
