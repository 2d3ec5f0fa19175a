#!/usr/bin/env bash
# The real program, in a real X window: "Выход из программы" and the menu's "Выход" each end
# the process with exit code 0 and ask nothing, also under a tight limit on address space.
# usage: exit_codes.sh PROGRAM SOUNDS_DIR
set -u
program=$1 sounds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sounds"/*.wav "$sounds"/*.mp3 "$work"/

run_case() {  # name, then the xdotool steps that make the exit; $limit_kib limits the address space
  local name=$1; shift
  (
    cd "$work"
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb bash -c 'ulimit -v "$1"; exec "$0"' "$program" "${limit_kib:-unlimited}" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'Scribbix' | head -n 1)
    [ -n "$wid" ] || { echo "FAIL $name: no window"; kill $pid; exit 1; }
    sleep 1
    "$@" "$wid"
    # Up to 30 s: the sanitizer build checks for leaks as it ends, which a loaded machine can take seconds over.
    for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "FAIL $name: still running"; kill $pid; exit 1; fi
    wait $pid; rc=$?
    [ $rc -eq 0 ] || { echo "FAIL $name: exit code $rc"; exit 1; }
    echo "PASS $name: exit code 0"
  )
}

exit_button() {  # a click on "Выход из программы" (792,584 size 225×33, below the 30 px menu bar)
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + 904)) $((Y + 30 + 600)) click 1
}
exit_menu() {  # open "Файл" with a click, then the second item
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + 20)) $((Y + 10)) click 1
  sleep 0.5
  xdotool key Down Down Return
}

failed=0 cases=2
run_case "exit button" exit_button || failed=$((failed + 1))
run_case "menu Выход" exit_menu || failed=$((failed + 1))
# Under a tight limit on address space, where the helper threads' stacks took what Qt's own
# threads needed and the program aborted on a thread it could not start. The address
# sanitizer's build maps far more than any such limit allows.
if ! ldd "$program" | grep -q libasan; then
  cases=3
  limit_kib=150000 run_case "exit button under a 150 MB address-space limit" exit_button || failed=$((failed + 1))
fi
echo "$((cases - failed)) passed, $failed failed"
[ $failed -eq 0 ]
