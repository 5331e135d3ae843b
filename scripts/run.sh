#!/usr/bin/env bash
# Builds the client with what it runs and starts it on the local world: the login web service (which
# also serves the local world's tutorial and takes its progress reports) and the local world's game
# server on 127.0.0.1 (free ports), with build/install/conf/config.ini pointing the client at them. Both servers stop when the client ends, also on Ctrl-C.
# Their output is in build/localworld/localworld.log and loginservice.log, the previous run's in
# localworld.previous.log and loginservice.previous.log.
#
# Usage: scripts/run.sh [--config <config.ini>] [client arguments...]
#        scripts/run.sh --beside [client arguments...]
#
# --beside starts a second client on the local world of a run that is still playing: in an
# installation of its own, build/install-beside (the program and the asset set linked from
# build/install, the same config.ini), so that it keeps its own log, options and character data.
#
# Which configuration the client gets:
# - build/install/conf/config.ini that this script wrote (it keeps the file's checksum in
#   build/localworld/config.ini.sha256) is written anew for this run's local world;
# - a config.ini of the player's own there (any other content) is used as it is, and no local
#   world starts;
# - --config <file> copies the file there and starts no local world; it refuses to replace a
#   different config.ini of the player's own. The copy is then the player's own for later runs.
# Deleting build/install/conf/config.ini goes back to the local world.
#
# The world's RSA key pair is made on the first run in build/localworld (never committed), as
# scripts/localworld.sh does. NORVA_BUILD_DIR picks the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${NORVA_BUILD_DIR:-$here/build}"
install="$build/install"
state="$build/localworld"
config="$install/conf/config.ini"
record="$state/config.ini.sha256"

player_config=""
if [ "${1:-}" = "--beside" ]; then
  shift
  servers="$state/servers.pid"
  running=0
  if [ -f "$servers" ] && [ -f "$config" ]; then
    running=1
    for pid in $(cat "$servers"); do kill -0 "$pid" 2>/dev/null || running=0; done
  fi
  if [ "$running" != 1 ]; then
    echo "run.sh: --beside needs a client started with scripts/run.sh on the local world that still plays" >&2
    exit 1
  fi
  beside="$build/install-beside"
  mkdir -p "$beside/conf"
  # The program and the assets as the first installation has them now; the player's folders
  # (conf, log, cache, minimap, characterdata, ...) stay the second installation's own.
  for folder in bin assets; do
    rm -rf "${beside:?}/$folder"
    cp -al "$install/$folder" "$beside/$folder" 2>/dev/null || cp -a "$install/$folder" "$beside/$folder"
  done
  cp "$config" "$beside/conf/config.ini"
  echo "Starting a second client in $beside on the running local world (its log: $beside/log/client.log)"
  exec "$beside/bin/client" "$@"
fi
if [ "${1:-}" = "--config" ]; then
  if [ $# -lt 2 ] || [ ! -f "$2" ]; then
    echo "run.sh: --config needs a config.ini file" >&2
    exit 2
  fi
  player_config=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
  shift 2
fi

# The program with its resources and texts, the launcher beside it, the two servers of the local
# world, the asset generator and the tutorial's recorder; not the tests.
NORVA_BUILD_TARGETS="client client_resources launcher norva_loginservice norva_localworld norva_assetgen norva_tutorialrecorder" \
  bash "$here/scripts/build.sh"

# The generated asset set, made again when the generator is newer than the installed set.
assetgen="$build/tests/support/assetgen/norva_assetgen"
if [ ! -f "$install/assets/catalog-content.json" ] || [ "$assetgen" -nt "$install/assets/catalog-content.json" ]; then
  "$assetgen" "$install"
fi

# True when config.ini is absent or is the file this script wrote last.
config_is_ours() {
  [ ! -e "$config" ] && return 0
  [ -f "$record" ] && [ "$(sha256sum < "$config")" = "$(cat "$record")" ]
}

mkdir -p "$install/conf" "$state"
if [ -n "$player_config" ]; then
  if ! config_is_ours && ! cmp -s "$player_config" "$config"; then
    echo "run.sh: $config is a config.ini of your own; move it away to use $player_config" >&2
    exit 1
  fi
  if [ "$player_config" != "$config" ]; then
    cp "$player_config" "$config"
  fi
  rm -f "$record"
  echo "Starting the client with $config (no local world)"
  exec "$install/bin/client" "$@"
fi
if ! config_is_ours; then
  echo "Starting the client with your own $config (no local world; delete it to play on the local world)"
  exec "$install/bin/client" "$@"
fi

# The world's key pair, made once.
localworld="$build/tests/support/gameserver/localworld/norva_localworld"
if [ ! -f "$state/localworld.key" ] || [ ! -f "$state/network.ini" ]; then
  modulus=$("$localworld" --generate-key "$state/localworld.key")
  printf '[NETWORK]\ngameserverRsaPublicKey=%s\n' "$modulus" > "$state/network.ini"
fi
modulus=$(sed -n 's/^gameserverRsaPublicKey=//p' "$state/network.ini")

pids=()
stop_servers() {
  rm -f "$state/servers.pid"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_servers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Waits until the server's log has its first line (the address it listens on) and prints it; a
# busy machine may take many seconds, so the wait ends only after a minute or when the server ends.
first_line() {
  local log=$1 pid=$2
  for _ in $(seq 600); do
    if [ -f "$log" ] && [ "$(wc -l < "$log")" -ge 1 ]; then
      head -n 1 "$log"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "run.sh: the server did not start; see $log" >&2
  return 1
}

# The previous run's output stays beside this run's.
for log in localworld loginservice; do
  if [ -f "$state/$log.log" ]; then mv -f "$state/$log.log" "$state/$log.previous.log"; fi
done

# The world plays the example accounts' characters, as the login web service lists them.
# The number of characters playing, which the start screen's community figures show.
# The days the characters collected their daily rewards, which the character list shows; the world
# starts it anew.
online="$state/online.txt"
rewards="$state/dailyrewards.json"
rm -f "$online" "$rewards"
"$localworld" --key "$state/localworld.key" --port 0 --online-file "$online" --daily-rewards-file "$rewards" \
  --accounts "$build/tests/support/loginservice/example-accounts.json" > "$state/localworld.log" 2>&1 &
pids+=($!)
banner=$(first_line "$state/localworld.log" "${pids[-1]}")
# world "<name>" on 127.0.0.1:<port>
world_name=$(printf '%s' "$banner" | sed -n 's/^world "\(.*\)" on .*$/\1/p')
world_port=${banner##*:}

# The example accounts, with their worlds at this local world.
python3 - "$build/tests/support/loginservice/example-accounts.json" "$state/accounts.json" \
  "$world_name" "$world_port" <<'EOF'
import json, sys
source, target, name, port = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
with open(source) as f:
    accounts = json.load(f)
for world in accounts["worlds"]:
    world.update(name=name, externaladdressunprotected="127.0.0.1", externaladdressprotected="127.0.0.1",
                 externalportunprotected=port, externalportprotected=port)
with open(target, "w") as f:
    json.dump(accounts, f, indent=4)
EOF

# The local world's tutorial, which the login web service serves to characters flagged for it
# ("Novice" of novice@local): recorded again when the recorder is newer than the recording.
recorder="$build/tests/support/tutorialrecorder/norva_tutorialrecorder"
if [ ! -f "$state/tutorial/tutorial-1.dmp" ] || [ "$recorder" -nt "$state/tutorial/tutorial-1.dmp" ]; then
  "$recorder" "$state/tutorial" > "$state/tutorialrecorder.log" 2>&1 ||
    { echo "run.sh: the tutorial could not be recorded; see $state/tutorialrecorder.log" >&2; exit 1; }
fi

"$build/tests/support/loginservice/norva_loginservice" --port 0 --accounts "$state/accounts.json" \
  --tutorial "$state/tutorial" --online-file "$online" --daily-rewards-file "$rewards" \
  > "$state/loginservice.log" 2>&1 &
pids+=($!)
login_url=$(first_line "$state/loginservice.log" "${pids[-1]}")
login_url=${login_url#login web service at }

# The embedded default configuration with the local world's login service (which also answers as
# the client web service: news and the event schedule) and key.
sed -e "s|^loginWebService=.*|loginWebService=$login_url|" \
    -e "s|^clientWebService=.*|clientWebService=${login_url%/login}/clientservices|" \
    -e "s|^tutorialProgressWebService=.*|tutorialProgressWebService=${login_url%/login}/tutorial/progress|" \
    -e "s|^gameserverRsaPublicKey=.*|gameserverRsaPublicKey=$modulus|" \
    "$here/conf/config.ini" > "$config"
sha256sum < "$config" > "$record"
# The servers of this run, for a second client started with --beside while this one plays.
echo "${pids[*]}" > "$state/servers.pid"

echo "Local world \"$world_name\" on 127.0.0.1:$world_port, login web service at $login_url"
echo "Sign in as player@local with the password player (the accounts are in $state/accounts.json);"
echo "novice@local (password player) has \"Novice\", who plays the local world's tutorial first (click the framed wall)"
echo "A second client on this world: bash scripts/run.sh --beside"
"$install/bin/client" "$@"
