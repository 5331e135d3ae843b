#!/usr/bin/env bash
# Serves the local world's game server by hand. The first run makes the world's RSA key pair in
# the build folder (never committed): the private key file localworld/localworld.key, and
# localworld/network.ini with the [NETWORK] gameserverRsaPublicKey line to put into the client's
# config.ini. Further arguments go to the server (--address, --port, --world <description.json>).
# Usage: scripts/localworld.sh [--port 7172] [--world world.json]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${NORVA_BUILD_DIR:-$here/build}"
program="$build/tests/support/gameserver/localworld/norva_localworld"

if [ ! -x "$program" ]; then
  NORVA_BUILD_TARGETS=norva_localworld bash "$here/scripts/build.sh"
fi

keys="$build/localworld"
mkdir -p "$keys"
if [ ! -f "$keys/localworld.key" ]; then
  modulus=$("$program" --generate-key "$keys/localworld.key")
  printf '[NETWORK]\ngameserverRsaPublicKey=%s\n' "$modulus" > "$keys/network.ini"
  echo "New key pair; the client's setting is in $keys/network.ini"
fi

exec "$program" --key "$keys/localworld.key" "$@"
