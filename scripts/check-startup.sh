#!/usr/bin/env bash
# Starts the program of a program folder on an example model as a user
# would, on the X display of scripts/run-under-x.sh, and checks that the main
# window and the input board map within a few seconds, that the File menu's
# Exit (Ctrl+X) ends the program with status 0, and that it wrote nothing to
# stderr but Qt's known platform lines.
# Usage: run-under-x.sh check-startup.sh PROGRAM_DIR [MODEL]
set -euo pipefail
bin=$(cd "${1:?usage: check-startup.sh PROGRAM_DIR [MODEL]}" && pwd)
model=${2:-$bin/examples/portal-frame.vkl}
limit=${VARKEL_STARTUP_SECONDS:-10}
for tool in xdotool xprop xwininfo; do
  if ! command -v "$tool" > /dev/null; then
    echo "check-startup: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done
[ -n "${DISPLAY:-}" ] || { echo "check-startup: no DISPLAY; run it under scripts/run-under-x.sh" >&2; exit 1; }
[ -f "$model" ] || { echo "check-startup: no model $model" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  [ -n "${program:-}" ] && kill -9 "$program" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-startup: $*" >&2
  echo "--- the program's stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

# The result file goes to the current folder; keep it out of the tree.
(cd "$work" && exec env QT_QPA_PLATFORM=xcb "$bin/Varkel" "$model" 2> "$work/stderr" > "$work/stdout") &
program=$!
start=$(date +%s.%N)

# A mapped top-level window of the program whose title matches.
mapped_window() {
  local id
  for id in $(xdotool search --all --pid "$program" --onlyvisible --name "$1" 2> /dev/null); do
    if xwininfo -id "$id" 2> /dev/null | grep -q "Map State: IsViewable"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

main="" board=""
while :; do
  kill -0 "$program" 2> /dev/null || fail "the program ended before its windows mapped"
  [ -n "$main" ] || main=$(mapped_window '^Varkel   \[' || true)
  [ -n "$board" ] || board=$(mapped_window "^$(basename "$model" .vkl).* - Varkel \[" || true)
  [ -n "$main" ] && [ -n "$board" ] && break
  if awk -v s="$start" -v n="$(date +%s.%N)" -v l="$limit" 'BEGIN { exit !(n - s > l) }'; then
    fail "within ${limit}s: main window ${main:-not mapped}, input board ${board:-not mapped}"
  fi
  sleep 0.1
done
printf 'check-startup: "%s" and "%s" mapped after %.1fs\n' "$(xdotool getwindowname "$main")" \
  "$(xdotool getwindowname "$board")" "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { print n - s }')"

# The window manager gives the main window the focus it asks for; the key
# goes through XTEST as a typed one would. Repeated once a second in case the
# first press came before the focus. --sync alone waits some 15s for an
# activation that never comes; the bound keeps each try to a few seconds.
status=""
for _ in $(seq "$limit"); do
  if kill -0 "$program" 2> /dev/null; then
    timeout 3 xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+x 2> /dev/null || true
  fi
  for _ in $(seq 10); do
    kill -0 "$program" 2> /dev/null || break
    sleep 0.1
  done
  if ! kill -0 "$program" 2> /dev/null; then
    set +e
    wait "$program"
    status=$?
    set -e
    program=""
    break
  fi
done
[ -n "$status" ] || fail "the program did not end on Exit (Ctrl+X) within ${limit}s"
[ "$status" = 0 ] || fail "the program ended on Exit with status $status"

# Qt's known platform lines, not the program's: a session without
# XDG_RUNTIME_DIR (as CI's) makes Qt say which folder it takes instead.
known='^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '
if grep -Ev "$known" "$work/stderr" > "$work/unknown"; then
  echo "--- not Qt's known platform lines:" >&2
  cat "$work/unknown" >&2
  fail "the program wrote to stderr"
fi
echo "check-startup: Exit ended the program with status 0 and a clean stderr"
