#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, the way a
# desktop shows the program: Xvfb on a display of its own choosing, openbox on
# it, the command with the xcb platform. Window frames, minimising and the
# window manager's placing are real there, unlike on the offscreen platform.
set -euo pipefail
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" > /dev/null; then
    echo "run-under-x: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2> /dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb writes the display number it took, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
if [ ! -s "$work/display" ]; then
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable > "$work/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has claimed the screen. Without one the
# window tests would pass for frames that never exist, so that is a failure.
# A loaded machine can take many seconds to start it, hence the long wait.
claimed=0
deadline=$((SECONDS + ${VARKEL_WM_WAIT_SECONDS:-45}))
while [ "$SECONDS" -lt "$deadline" ]; do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"; then
    claimed=1
    break
  fi
  kill -0 "$wm" 2> /dev/null || break
  sleep 0.05
done
if [ "$claimed" != 1 ]; then
  echo "run-under-x: openbox did not claim the screen $DISPLAY" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
"$@"
