#!/usr/bin/env bash
# The program's windows on Wayland: weston's headless backend, Qt's Wayland platform, each
# step photographed with weston's screenshooter. Every window the menu opens, and a message
# box, shows (drawn over the main window where weston puts it over it), stays above when the
# main window is clicked beneath (the program raises nothing over it), and is gone when
# closed, the main window whole again.
# usage: wayland.sh DRIVER   (tests/wayland_windows.cpp); SHOTS=FOLDER keeps the shots there
set -u
driver=$(readlink -f "$1")
run=$(mktemp -d)
chmod 700 "$run"
export XDG_RUNTIME_DIR=$run WAYLAND_DISPLAY=scribbix-test
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 --use-pixman \
  --debug --idle-time=0 >"$run/weston.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; [ -n "${SHOTS:-}" ] && cp "$run"/*.png "$SHOTS"/; rm -rf "$run"' EXIT
for _ in $(seq 100); do [ -S "$run/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
sleep 1  # the desktop shell's panel and background drawn

failed=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if "$@"; then echo "PASS $what"; else echo "FAIL $what"; failed=$((failed + 1)); fi
}
# The screenshooter names its picture by the time; below the panel, whose clock moves.
shot() {
  local before
  before=$(ls "$run"/*.png 2>/dev/null)
  (cd "$run" && weston-screenshooter) || return 1
  local made
  made=$(comm -13 <(echo "$before") <(ls "$run"/*.png) | head -n 1)
  convert "$made" -crop 1280x990+0+34 +repage "$run/$1.png" && rm "$made"
}
changed() {  # the box in which two shots differ, WxH+X+Y; empty if they do not
  compare -metric AE -fuzz 2% "$run/$1.png" "$run/$2.png" -compose src "$run/diff.png" 2>/dev/null
  convert "$run/diff.png" -fill black +opaque 'srgba(241,0,30,0.8)' -fill white -opaque 'srgba(241,0,30,0.8)' \
    -trim -format '%wx%h%O' info: 2>/dev/null | grep -v '^1x1'
}
differing() {  # pixels by which two shots differ
  compare -metric AE -fuzz 2% "$run/$1.png" "$run/$2.png" null: 2>&1 | cut -d' ' -f1
}
overlaps() {
  local w h x y W H X Y
  IFS='x+' read -r w h x y <<<"$1"
  IFS='x+' read -r W H X Y <<<"$2"
  [ "$x" -lt $((X + W)) ] && [ "$X" -lt $((x + w)) ] && [ "$y" -lt $((Y + H)) ] && [ "$Y" -lt $((y + h)) ]
}

shot empty || { echo "FAIL weston's screenshooter"; exit 1; }
while read -r word name; do
  [ "$word" = shot ] && shot "$name"
done < <(SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION= "$driver" 2>"$run/driver.log")

main=$(changed empty main)
check "the main window shows" [ -n "$main" ]
for window in about test authors conditions mascot box; do
  [ -e "$run/$window-closed.png" ] || { echo "FAIL $window: the steps did not all come"; failed=$((failed + 1)); continue; }
  # Where it stands is the compositor's choice (weston puts a window it has no room for over
  # the main window elsewhere); only where the two meet must it lie over the main window.
  drawn=$(changed main "$window")
  check "$window: shows" [ -n "$drawn" ]
  overlaps "${drawn:-0x0+0+0}" "$main" && echo "     $window stands over the main window at $drawn"
  # Clicked beneath, the held-off main window stays behind it: the screen does not change.
  check "$window: stays above the main window when it is clicked" \
    [ "$(differing "$window" "$window-clicked-beneath")" -lt 200 ]
  check "$window: closed, the main window whole again" [ "$(differing main "$window-closed")" -lt 200 ]
done
echo "$failed failed"
[ "$failed" -eq 0 ]
