#!/usr/bin/env bash
# Runs a test program on an X display of its own (a virtual X server started for it and stopped
# after it), so that tests that show windows, read pictures back from the X server, move the
# pointer or type keys can run beside each other: none sees another's windows, pointer or focus.
# The X server picks a free display number itself, so parallel starts cannot collide. Listing a
# test program's cases needs no display.
set -u
if [ "$#" -eq 0 ]; then
  echo "usage: owndisplay.sh <program> [arguments...]" >&2
  exit 2
fi
for argument in "$@"; do
  if [ "$argument" = "--gtest_list_tests" ]; then
    exec "$@"
  fi
done

folder=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 143' TERM INT

# Without auto-repeat (-r): a key a test presses once reaches the program once. A server kept off
# the processor between a key's press and its release past the repeat delay (a busy machine)
# would otherwise repeat the key, and a repeated Return confirms or asks twice.
# The server writes its display number into a plain pipe (a process substitution), not into a
# named one: opening a named pipe waits in the kernel until its other end is opened too, and two
# scripts started at the same moment were once left waiting in that open for minutes after their
# servers had written their numbers and closed their ends. A plain pipe has both ends from the
# start: nothing waits in an open, and the read ends with the number or, when the server fails,
# with the end of the pipe.
exec {numberfd}< <(exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset -r 2>"$folder/server.log")
server=$!
# The server writes its display number once it accepts clients; a server that fails closes the
# pipe without a number.
number=
read -r number <&"$numberfd"
exec {numberfd}<&-
if [ -z "$number" ]; then
  echo "owndisplay.sh: the virtual X server did not start:" >&2
  cat "$folder/server.log" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
