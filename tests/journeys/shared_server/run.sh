#!/usr/bin/env bash
# Usage: run.sh PROGRAM_FOLDER FIRST_SCRIPT SECOND_SCRIPT [TEXT...]
# Plays two games at once, in real time, on one new thirdtouch-server. Each TEXT must be in the output of both.
set -euo pipefail
programs=$1
scripts=("$2" "$3")
shift 3

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

# No computer opponent may come between the two.
printf '[rooms]\nshared_computer_wait_seconds = 600\n' >"$folder/server.ini"
mkfifo "$folder/greeting"
"$programs/thirdtouch-server" --data-dir "$folder/server" --listen 127.0.0.1:0 --settings "$folder/server.ini" \
    >"$folder/greeting" &
exec 3<"$folder/greeting"
read -r _ _ address _ <&3

cat >"$folder/game.ini" <<END
[server]
host = "$address"
[network]
ca_file = "$folder/server/certificate.pem"
[developer]
cheat_button = true
END

games=()
for game in 0 1; do
    no_proxy=127.0.0.1 "$programs/thirdtouch-drive" --scene lobby --seed "$game" --settings "$folder/game.ini" \
        "${scripts[game]}" >"$folder/output$game" &
    games+=($!)
done

for game in 0 1; do
    wait "${games[game]}"
    for text in "$@"; do
        grep -qF -- "$text" "$folder/output$game" || { echo "${scripts[game]} did not show $text"; exit 1; }
    done
done
