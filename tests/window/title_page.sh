#!/usr/bin/env bash
# Starts the game with a home folder of its own, waits until it shows its title page, then asks it to close as a
# window manager would. Fails when the page never comes, the exit is not clean, or the game logs an error.
#   title_page.sh GAME [blocked]        (on a display, such as the one xvfb-run gives)
# With "blocked", a file lies in the home where the save folder should be made: the game must start all the same, and
# the only errors it may log are those of saves that fail.
# LANTERN_GAME_PRELOAD, when set, is preloaded into the game alone.
set -uo pipefail
game=$1
readonly patience_tenths=600

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
log=$home/log
allowed='^$'
if [[ ${2:-} == blocked ]]; then
  echo "a file where a folder should be" >"$home/.local"
  allowed='error: Cannot write '
fi

HOME=$home ALSOFT_DRIVERS=null LD_PRELOAD=${LANTERN_GAME_PRELOAD:-} "$game" 2>"$log" &
pid=$!
shown=false
for ((tenth = 0; tenth < patience_tenths; tenth++)); do
  if grep -q "The title page is shown" "$log"; then
    shown=true
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
cat "$log" >&2

failed=0
if ! $shown; then
  echo "The title page was never shown" >&2
  failed=1
fi
if ((status != 0)); then
  echo "The game exited with status $status" >&2
  failed=1
fi
if grep -E '^[0-9:.]+ error: ' "$log" | grep -qvE "$allowed"; then
  echo "The game logged an error" >&2
  failed=1
fi
exit $failed
