#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Unless BRIDGE_SERVER_URL names a
# club's server, a local bridge-server answers the game's web services: started here in the
# background when none answers on 127.0.0.1:8080, and left running for the next start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

answers() { curl -sf --max-time 2 -o /dev/null "http://127.0.0.1:8080/get_ip"; }

if [ -z "${BRIDGE_SERVER_URL:-}" ] && ! answers; then
  program_dir=${BRIDGE_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/qorcards/bridge}
  data=$(dirname "$program_dir")/bridge-server
  mkdir -p "$data"
  # Its add-on folder holds the packs this build makes, which the options' downloads fetch, and
  # its music folder the tracks this build makes, which the music player plays.
  setsid ./build/server/bridge-server --data "$data" --addons "$PWD/build/data" --music "$PWD/build/musik" \
    >"$data/server.out" 2>"$data/server.log" </dev/null &
  echo $! >"$data/server.pid"
  for _ in $(seq 50); do answers && break; sleep 0.2; done
  answers || echo "play.sh: the local bridge-server did not start; see $data/server.log" >&2
fi
exec ./build/src/app/bridge
