#!/usr/bin/env bash
# Installs what is missing, configures (CMake, Ninja, ccache) and builds incrementally.
# Usage: scripts/build.sh [extra CMake arguments...]; NORVA_BUILD_DIR picks the build folder,
# NORVA_BUILD_TYPE its CMake build type when it is configured (RelWithDebInfo: the optimized program;
# Test: the test command's quicker build), NORVA_BUILD_JOBS the number of parallel jobs,
# NORVA_BUILD_TARGETS (space-separated) what to build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${NORVA_BUILD_DIR:-$here/build}"

bash "$here/scripts/setup.sh"

# Let ccache share results between clones in different folders (CI builds a fresh clone).
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
# The components build with precompiled headers, which ccache only caches with these allowances.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Depend mode takes a compile's inputs from the compiler's own dependency list instead of running
# the preprocessor a second time: a missed compile costs a few percent more than a plain one
# instead of a sixth more, and a cold build misses them all.
export CCACHE_DEPEND=1
# Every compile hashes the files it read, the precompiled headers (tens of megabytes) and the
# protocol's message headers among them: the inode cache keeps each file's hash for the next
# compile that reads it unchanged: about a tenth of a second of system time less for each compile
# with a precompiled header, in a cold build as much as in a warm one.
export CCACHE_INODECACHE=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

# clang compiles the tests' unoptimized programs in well under two thirds of the processor time GCC
# takes, and a cold run of the test command in about a ninth less; CC and CXX choose another
# compiler when a build folder is first configured.
export CC="${CC:-clang}" CXX="${CXX:-clang++}"

if [ ! -f "$build/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${NORVA_BUILD_TYPE:-RelWithDebInfo}" "$@"
fi
jobs="${NORVA_BUILD_JOBS:-$(nproc)}"
targets=()
for target in ${NORVA_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$jobs" "${targets[@]}"
