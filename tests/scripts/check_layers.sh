#!/usr/bin/env bash
# scripts/check-layers on a small tree of its own: what it lets through and what it names.
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/scripts" "$root/docs" "$root/src"/{top,mid,low/permitted,stray}
cp "$(dirname "$(readlink -f "$0")")/../../scripts/check-layers" "$root/scripts/"
cat >"$root/docs/architecture.md" <<'DOC'
| layer | holds |
|---|---|
| `top` | |
| `mid` `low/shared.h` | |
| `low` | |

| a source file in | may include | because |
|---|---|---|
| `low/permitted` | `top` | it may |
DOC
include() { echo "#include \"$2\"" >"$root/src/$1"; }
include top/a.h low/b.h
include mid/c.cpp low/shared.h
include low/permitted/call.cpp top/a.h
include low/permitted/call.h top/a.h
include mid/up.h top/a.h
include low/up.cpp top/a.h
include low/b.h low/shared.h
include stray/d.h low/b.h

expected="src/low/b.h:1: includes low/shared.h, a layer above low; move what it needs down, or the include into a source file
src/low/permitted/call.h:1: includes top/a.h, a layer above low; move what it needs down, or the include into a source file
src/low/up.cpp:1: includes top/a.h, a layer above low; move what it needs down, or list the call in docs/architecture.md with its reason
src/mid/up.h:1: includes top/a.h, a layer above mid; move what it needs down, or the include into a source file
src/stray/d.h: in no layer of docs/architecture.md"
if actual=$("$root/scripts/check-layers"); then
    echo "the check passed a tree that breaks the layers" >&2
    exit 1
fi
[ "$actual" = "$expected" ] || { diff <(echo "$expected") <(echo "$actual") >&2; exit 1; }

# Once the faults are mended, the allowed call that nobody makes any more is named.
rm "$root/src/low/up.cpp" "$root/src/mid/up.h" "$root/src/low/b.h" "$root/src/stray/d.h" "$root/src/low/permitted/"*
actual=$("$root/scripts/check-layers") && exit 1
[ "$actual" = "docs/architecture.md: nothing includes top from low/permitted any more" ] || { echo "$actual" >&2; exit 1; }

# The game's own page: the layers below the game's, and the server, may not reach the game manager.
rm -rf "$root/src" && mkdir -p "$root/src"/{engine,backend,lobby}
cp "$(dirname "$(readlink -f "$0")")/../../docs/architecture.md" "$root/docs/"
for layer in engine backend lobby; do include "$layer/probe.cpp" app/game_manager.h; done
actual=$("$root/scripts/check-layers" | grep probe) || true
expected="src/backend/probe.cpp:1: includes app/game_manager.h, a layer above backend; move what it needs down, or list the call in docs/architecture.md with its reason
src/engine/probe.cpp:1: includes app/game_manager.h, a layer above engine; move what it needs down, or list the call in docs/architecture.md with its reason"
[ "$actual" = "$expected" ] || { diff <(echo "$expected") <(echo "$actual") >&2; exit 1; }
