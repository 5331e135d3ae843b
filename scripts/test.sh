#!/usr/bin/env bash
# Builds everything and runs every test with ctest. Tests that need a window get a virtual X
# display with Mesa's software OpenGL. NORVA_SANITIZE=1 builds and tests with ASan + UBSan in a
# folder of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
extra=()
if [ "${NORVA_SANITIZE:-0}" = "1" ]; then
  export NORVA_BUILD_DIR="${NORVA_BUILD_DIR:-$here/build-sanitize}"
  extra+=(-DNORVA_SANITIZE=ON)
  # Qt's platform plug-ins and the system's D-Bus library keep some memory until exit by design;
  # the build's own generators and every test would otherwise fail on it.
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
fi
build="${NORVA_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh" "${extra[@]}"

export LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
cd "$build"
# Every test runs once: a test that fails fails the run. -noreset: by default the X server resets
# whenever its last client disconnects and drops a connection that arrives meanwhile, which
# test programs starting one after another hit all the time.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 300
