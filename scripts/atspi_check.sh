#!/usr/bin/env bash
# Starts the program on a virtual X server with a window manager and a session bus with the
# accessibility bus on it, then lets scripts/atspi_check.py read it as a screen reader does.
# usage: scripts/atspi_check.sh PROGRAM [DISPLAY_NUMBER]      (needs xvfb, openbox, dbus-x11,
#        at-spi2-core, python3-pyatspi, xdotool)
set -euo pipefail
program=$(realpath "$1") display=:${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT
cp "$here"/assets/sounds/*.wav "$here"/assets/sounds/*.mp3 "$work"/

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 & pids+=($!)
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
cd "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" & pids+=($!)
/usr/bin/python3 "$here/scripts/atspi_check.py" "$here/assets/tests/scribbix.json"
