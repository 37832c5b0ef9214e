#!/usr/bin/env bash
# scripts/add-text on a copy of the texts: every language gets the key once, in its place, translated or marked.
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
source=$(dirname "$(readlink -f "$0")")/../..
mkdir -p "$root/scripts" "$root/content"
cp "$source/scripts/add-text" "$root/scripts/"
cp -r "$source/content/texts" "$root/content/"
texts=$root/content/texts
fail() { echo "$*" >&2; exit 1; }

said=$("$root/scripts/add-text" --after UI_NetWork_Error UI_Probe 'A & b / {0}\nc' DE='Ein {0}' IT='Un {0}')
languages=$(find "$texts" -name '*.txt' | wc -l)
[ "$said" = "Added UI_Probe to $languages files; $((languages - 3)) of them still to translate." ] || fail "$said"
for file in "$texts"/*.txt; do
    [ "$(grep -c '^UI_Probe = ' "$file")" = 1 ] || fail "$file: UI_Probe is not there once"
    [ "$(grep -A1 '^UI_NetWork_Error = ' "$file" | tail -n +2 | grep -c 'UI_Probe\|# to translate')" = 1 ] ||
        fail "$file: UI_Probe is not right after UI_NetWork_Error"
done
grep -qxF 'UI_Probe = A & b / {0}\nc' "$texts/EN.txt" || fail "EN.txt: the text changed on its way"
grep -qxF 'UI_Probe = Ein {0}' "$texts/DE.txt" || fail "DE.txt: the translation is not there"
grep -B1 '^UI_Probe = ' "$texts/FR.txt" | grep -qxF '# to translate' || fail "FR.txt: not marked for translation"

# Refusals leave every file as it was.
before=$(cat "$texts"/*.txt | md5sum)
! "$root/scripts/add-text" UI_Probe 'again' 2>/dev/null || fail "a key that is there was added again"
! "$root/scripts/add-text" UI_Pipe 'a | b' 2>/dev/null || fail "a text with a | was added"
! "$root/scripts/add-text" --after UI_Nothing UI_Other 'x' 2>/dev/null || fail "a missing --after key was taken"
! "$root/scripts/add-text" UI_Other 'x' XX='y' 2>/dev/null || fail "an unknown language was taken"
! "$root/scripts/add-text" UI_Other 'x' EN='y' 2>/dev/null || fail "a second English text was taken"
! "$root/scripts/add-text" UI_Other 'x' DE 2>/dev/null || fail "a language without its text was taken"
[ "$(cat "$texts"/*.txt | md5sum)" = "$before" ] || fail "a refusal changed the files"
