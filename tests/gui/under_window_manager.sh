#!/bin/sh
# Runs a test program on a virtual X display managed by Openbox, which frames
# the windows as a desktop does: xvfb-run runs this script again with "--in".
set -u
if [ "${1:-}" != "--in" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --in "$@"
fi
shift
openbox >/dev/null 2>&1 &
wm=$!
# Wait until the window manager has taken the display.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  [ "$tries" -gt 50 ] && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$wm" 2>/dev/null
exit "$status"
