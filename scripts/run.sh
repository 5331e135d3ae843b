#!/usr/bin/env bash
# Builds the client and starts it from its installation tree in the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${NORVA_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh"
exec "$build/install/bin/client" "$@"
