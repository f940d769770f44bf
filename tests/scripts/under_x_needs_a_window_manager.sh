#!/usr/bin/env bash
# scripts/run-under-x.sh must refuse to run its command when the window
# manager never claims the screen: one that hangs without claiming it and one
# that dies at once. With the real one the command runs and sees it.
set -u
runner=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
status=0

for kind in hangs dies; do
  mkdir -p "$fake/$kind"
  if [ "$kind" = hangs ]; then body='exec sleep 30'; else body='exit 1'; fi
  printf '#!/bin/sh\n%s\n' "$body" > "$fake/$kind/openbox"
  chmod +x "$fake/$kind/openbox"
  out=$(PATH="$fake/$kind:$PATH" VARKEL_WM_WAIT_SECONDS=3 timeout 60 "$runner" touch "$fake/$kind/ran" 2>&1)
  code=$?
  if [ "$code" -eq 0 ] || [ -e "$fake/$kind/ran" ]; then
    echo "FAIL: a window manager that $kind: exit $code, command ran: $([ -e "$fake/$kind/ran" ] && echo yes || echo no)"
    status=1
  elif ! grep -q "did not claim the screen" <<< "$out"; then
    echo "FAIL: a window manager that $kind: no reason given: $out"
    status=1
  fi
done

if ! "$runner" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
  echo "FAIL: with openbox the command did not run or saw no window manager"
  status=1
fi
exit $status
