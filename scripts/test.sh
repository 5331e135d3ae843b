#!/usr/bin/env bash
# Builds everything and runs every test with ctest. Tests that need a window get a virtual X
# display with Mesa's software OpenGL. The tests build in build-test/ with light optimization and
# no debug information (build type Test), apart from the run command's optimized build in build/.
# NORVA_SANITIZE=1 builds and tests with ASan + UBSan in build-sanitize/.
# NORVA_TEST_JOBS=N runs N tests at once (default: the number of processors this shell may use).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
extra=()
if [ "${NORVA_SANITIZE:-0}" = "1" ]; then
  export NORVA_BUILD_DIR="${NORVA_BUILD_DIR:-$here/build-sanitize}"
  export NORVA_BUILD_TYPE="${NORVA_BUILD_TYPE:-RelWithDebInfo}"
  extra+=(-DNORVA_SANITIZE=ON)
  # Qt's platform plug-ins and the system's D-Bus library keep some memory until exit by design;
  # the build's own generators and every test would otherwise fail on it.
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
fi
export NORVA_BUILD_DIR="${NORVA_BUILD_DIR:-$here/build-test}"
export NORVA_BUILD_TYPE="${NORVA_BUILD_TYPE:-Test}"
build="$NORVA_BUILD_DIR"
bash "$here/scripts/build.sh" "${extra[@]}"

export LIBGL_ALWAYS_SOFTWARE=1
# Mesa's software renderer draws in the calling thread: the tests' windows are small, and its
# worker threads would only spend processor time beside the parallel test processes.
export LP_NUM_THREADS=0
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
  ctest --output-on-failure --parallel "${NORVA_TEST_JOBS:-$(nproc)}" --timeout 300
