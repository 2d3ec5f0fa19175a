#!/usr/bin/env bash
# The real program under a real window manager (openbox), read through the window manager's
# own view of the windows (xprop, xwininfo):
# - the window class is a plain Latin name, whatever Qt options the command line carries;
# - the four information windows and the mascot window are transient for the main window,
#   stand where they belong, and come forward (raised, active) when the held-off main window
#   is clicked; so does the program's own message box, which stands in the middle of the
#   desktop;
# - none of them stays minimised: pressed, openbox's minimise button on any of them (openbox
#   draws one though none is asked for), or the main window minimised by a client message,
#   puts them back at once, the main window beneath; under xfwm4 too (which draws no such
#   button and whose key binding leaves them be: the client message); only the desktop's
#   "show desktop" takes them away, and the task bar's activation brings them back;
# - every window, message boxes included, asks for no minimise and no maximise box;
# - Space and Enter after a button that hid itself leave the program running;
# - a sound file that cannot be opened is reported before the main window is on the screen,
#   and the program stays in the folder that holds the other sounds; in the program's own
#   folder in the documents, a broken copy is replaced from the installed sounds instead.
# usage: window_manager.sh PROGRAM SOUNDS_DIR   (on an X display without a window manager)
set -u
program=$(readlink -f "$1") sounds=$(readlink -f "$2")
work=$(mktemp -d)
cp "$sounds"/*.wav "$sounds"/*.mp3 "$work"/
openbox --sm-disable &
wm=$!
pid=
spies=()
trap 'kill $pid $wm "${spies[@]}" 2>/dev/null; rm -rf "$work"' EXIT

failed=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if "$@"; then echo "PASS $what"; else echo "FAIL $what"; failed=$((failed + 1)); fi
}
until_true() {  # retries the command for up to 10 s
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
prop() {  # window (or root), property
  if [ "$1" = root ]; then xprop -root "$2"; else xprop -id "$1" "$2"; fi | sed 's/^[^=]*= //'
}
hex() { printf '0x%x' "$1"; }
geometry() {  # left top width height of the window's client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                           /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
click() {  # at client coordinates of the main window, whose menu bar is 30 px high
  local x y w h
  read -r x y w h < <(geometry "$main")
  xdotool mousemove $((x + $1)) $((y + 30 + $2)) sleep 0.2 click 1 sleep 0.4
}
brought_forward_by_click() {  # the window becomes active after a click on the main window,
  # clicked again as a person would when the first click came before the window was ready
  for _ in $(seq 5); do
    click 12 300  # the held-off main window, left of every owned window
    until_true active_is "$1" && return 0
  done
  return 1
}
window_named() { hex "$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)"; }
active_is() { [ "$(prop root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//')" = "$1" ]; }
state_is() { xprop -id "$1" WM_STATE | grep -q "window state: $2"; }
above_main() {  # the window lies above the main window in the window manager's stacking
  prop root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n' |
    awk -v main="$main" -v owned="$1" '$0 == main {m = NR} $0 == owned {o = NR} END {exit !(m && o > m)}'
}
running() { kill -0 "$pid" 2>/dev/null; }
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
frame_centre() {  # of the window with the frame the window manager gave it
  local x y w h l r t b
  read -r x y w h < <(geometry "$1")
  read -r l r t b < <(prop "$1" _NET_FRAME_EXTENTS | tr -d ',')
  echo $((x - l + (l + w + r) / 2)) $((y - t + (t + h + b) / 2))
}
centred_over() {  # window, then the centre its frame should stand on
  local cx cy
  read -r cx cy < <(frame_centre "$1")
  near "$cx" "$2" && near "$cy" "$3"
}
no_box_hints() { [ "$(prop "$1" _MOTIF_WM_HINTS)" = "0x3, 0x26, 0x1e, 0x0, 0x0" ]; }
spy_states() {  # window, log: every WM_STATE the window goes through, from now on
  xprop -spy -id "$1" WM_STATE >"$2" 2>/dev/null &
  spies+=($!)
}
went_iconic() { grep -q 'window state: Iconic' "$1"; }
put_back() {  # owned window: it and the main window shown, it above and active
  state_is "$1" Normal && state_is "$main" Normal && above_main "$1" && active_is "$1"
}
press_minimise_button() {  # of openbox's default title bar (NLIMC): 43 px left of the frame's
  # right edge, half the title bar down
  local x y w h l r t b
  read -r x y w h < <(geometry "$1")
  read -r l r t b < <(prop "$1" _NET_FRAME_EXTENTS | tr -d ',')
  xdotool mousemove $((x + w + r - 43)) $((y - t / 2)) sleep 0.2 click 1
}
refused_minimising() {  # caption, window, then the command that minimises it
  local caption=$1 owned=$2 log
  shift 2
  log=$(mktemp -p "$work")
  spy_states "$owned" "$log"
  sleep 0.2
  "$@"
  check "$caption: minimised by $*" until_true went_iconic "$log"
  check "$caption: put back at once, above the main window" until_true put_back "$owned"
}
shows_desktop_until_the_task_bar() {  # owned window
  local caption=$1 owned=$2
  wmctrl -k on
  sleep 1
  check "$caption: the desktop shown, it stays away" [ "$(xwininfo -id "$owned" | awk '/Map State/{print $3}')" = IsUnMapped ]
  xdotool windowactivate "$main" 2>/dev/null  # as the task bar does
  check "$caption: the task bar brings it back above the main window" until_true put_back "$owned"
}

cd "$work"
sleep 1
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" -name other -reverse &
pid=$!
main=$(hex "$(timeout 20 xdotool search --sync --onlyvisible --name 'Scribbix' | head -n 1)")
[ "$main" != 0x0 ] || { echo "FAIL no main window"; exit 1; }
sleep 1
read -r sw sh < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
xdotool windowmove "$main" 40 30  # away from the desktop's centre, so the two placements differ
sleep 0.5
read -r mx my _ _ < <(geometry "$main")
main_centre=$(frame_centre "$main")

check "window class scribbix-test despite -name" [ "$(prop "$main" WM_CLASS)" = '"scribbix-test", "scribbix-test"' ]
check "title as given" [ "$(prop "$main" _NET_WM_NAME)" = '"Тест \"Графический редактор Scribbix\""' ]
check "main window: no minimise or maximise box asked" no_box_hints "$main"
check "main window is nobody's" [ -z "$(xprop -id "$main" WM_TRANSIENT_FOR | grep window)" ]

click 60 597  # "Пропустить"
click 700 600  # "Далее", which hides itself
xdotool key space sleep 0.3 key Return sleep 0.5
check "Space and Enter after Далее: still running" running

# The windows the menu opens: caption, menu position (bar x, items down), centred over the
# main window or on the desktop.
windows=(
  "О программе Scribbix|95|1|main"
  "Описание теста|95|2|main"
  "Авторы|95|3|desktop"
  "Лицензионное соглашение|95|4|desktop"
  "Пингвин Kwibo|200|0|desktop"
)
for row in "${windows[@]}"; do
  IFS='|' read -r caption bar down centre <<<"$row"
  xdotool mousemove $((mx + bar)) $((my + 15)) sleep 0.2 click 1 sleep 0.4
  for _ in $(seq "$down"); do xdotool key Down; done
  [ "$down" -gt 0 ] && xdotool key Return
  until_true [ "$(window_named "$caption")" != 0x0 ]
  owned=$(window_named "$caption")
  sleep 0.5
  check "$caption: transient for the main window" until_true [ "$(prop "$owned" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$main" ]
  check "$caption: no minimise or maximise box asked" until_true no_box_hints "$owned"
  if [ "$centre" = main ]; then
    check "$caption: centred over the main window" until_true centred_over "$owned" $main_centre
  else
    check "$caption: centred on the desktop" until_true centred_over "$owned" $((sw / 2)) $((sh / 2))
  fi

  check "$caption: a click on the main window brings it forward" brought_forward_by_click "$owned"
  check "$caption: it stays above the main window" until_true above_main "$owned"

  refused_minimising "$caption" "$owned" press_minimise_button "$owned"
  check "$caption: then a click on the main window still brings it forward" brought_forward_by_click "$owned"
  refused_minimising "$caption" "$owned" xdotool windowminimize "$main"

  xdotool key alt+F4  # openbox closes the active window
  check "$caption: closed, the main window takes input again" until_true active_is "$main"
  check "$caption: the program runs on" running
done

click 700 600  # "Далее" with every field empty
until_true [ "$(window_named Error)" != 0x0 ]
box=$(window_named Error)
check "message box: no minimise or maximise box asked" until_true no_box_hints "$box"
check "message box: transient for the main window" until_true [ "$(prop "$box" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$main" ]
check "message box: centred on the desktop" until_true centred_over "$box" $((sw / 2)) $((sh / 2))
check "message box: a click on the main window brings it forward" brought_forward_by_click "$box"
check "message box: it stays above the main window" until_true above_main "$box"
refused_minimising "message box" "$box" press_minimise_button "$box"
refused_minimising "message box" "$box" xdotool windowminimize "$main"
shows_desktop_until_the_task_bar "message box" "$box"
xdotool key Return
check "message box closed, still running" until_true [ "$(window_named Error)" = 0x0 ]

kill "$pid"

# A sound file that cannot be opened is reported before the main window is on the screen,
# whether it is missing or there but broken; the main window follows the box. The folder
# holds the other three sounds, so it is the teacher's folder: the program stays there,
# though the sounds beside the program would fill a folder of its own in the documents.
visible_widths() { for w in $(xdotool search --onlyvisible --name 'Scribbix'); do xwininfo -id "$w" | awk '/Width:/{print $2}'; done; }
only_a_box() { local widths; widths=$(visible_widths); [ -n "$widths" ] && [ "$(echo "$widths" | wc -l)" = 1 ] && [ "$widths" -lt 1000 ]; }
only_the_main_window() { [ "$(visible_widths)" = 1022 ]; }
for sound in missing broken; do
  run=$(mktemp -d -p "$work")
  mkdir "$run/home"
  cp "$sounds"/yes.wav "$sounds"/next.wav "$sounds"/first.mp3 "$run"/
  [ "$sound" = broken ] && printf 'RIFF\004\000\000\000WAVE' >"$run/no.wav"
  (cd "$run" && exec env HOME="$run/home" XDG_CONFIG_HOME="$run/home/.config" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program") &
  pid=$!
  check "no.wav $sound: its box alone on the screen" until_true only_a_box
  xdotool key Return
  check "no.wav $sound: the main window after the box" until_true only_the_main_window
  check "no.wav $sound: stays in the folder it was started in" [ -z "$(find "$run/home" -name 'Тест Scribbix')" ]
  kill "$pid"
  wait "$pid" 2>/dev/null
done

# A copy in the program's own folder that no longer plays is replaced from the installed
# sounds before the cues open it: no box, and the sound is whole again.
run=$(mktemp -d -p "$work")
own="$run/home/Documents/Тест Scribbix"
mkdir -p "$own" && cp "$sounds"/*.wav "$sounds"/*.mp3 "$own"/
printf 'RIFF\004\000\000\000WAVE' >"$own/no.wav"
(cd "$run" && exec env HOME="$run/home" XDG_CONFIG_HOME="$run/home/.config" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program") &
pid=$!
until_true only_the_main_window
sleep 1
check "broken copy in its own folder: the main window and no box" only_the_main_window
check "broken copy in its own folder: replaced by the installed sound" cmp -s "$own/no.wav" "$sounds/no.wav"
kill "$pid"
wait "$pid" 2>/dev/null

# The same under xfwm4, which draws no minimise box for these windows and does not minimise
# them on its key binding, but does on a client message; its "show desktop" minimises every
# window.
kill "$wm"
wait "$wm" 2>/dev/null
xfwm4 --compositor=off >/dev/null 2>&1 &
wm=$!
sleep 1
cd "$work"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" &
pid=$!
main=$(hex "$(timeout 20 xdotool search --sync --onlyvisible --name 'Scribbix' | head -n 1)")
until_true [ "$(prop "$main" _NET_FRAME_EXTENTS)" != "" ]
sleep 1
read -r mx my _ _ < <(geometry "$main")
xdotool mousemove $((mx + 95)) $((my + 15)) sleep 0.2 click 1 sleep 0.4 key Down Return
until_true [ "$(window_named "О программе Scribbix")" != 0x0 ]
owned=$(window_named "О программе Scribbix")
check "xfwm4: О программе Scribbix above the main window, active" until_true put_back "$owned"
refused_minimising "xfwm4: О программе Scribbix" "$owned" xdotool windowminimize "$owned"
refused_minimising "xfwm4: О программе Scribbix" "$owned" xdotool windowminimize "$main"
shows_desktop_until_the_task_bar "xfwm4: О программе Scribbix" "$owned"
xdotool key alt+F4
check "xfwm4: О программе Scribbix closed, the main window takes input again" until_true active_is "$main"
click 60 597  # "Пропустить"
click 700 600  # "Далее"
click 700 600  # "Далее" with every field empty
until_true [ "$(window_named Error)" != 0x0 ]
box=$(window_named Error)
check "xfwm4: message box above the main window, active" until_true put_back "$box"
refused_minimising "xfwm4: message box" "$box" xdotool windowminimize "$box"
refused_minimising "xfwm4: message box" "$box" xdotool windowminimize "$main"
shows_desktop_until_the_task_bar "xfwm4: message box" "$box"
xdotool key Return
check "xfwm4: message box closed, still running" until_true [ "$(window_named Error)" = 0x0 ]
kill "$pid"
wait "$pid" 2>/dev/null

echo "$failed failed"
[ "$failed" -eq 0 ]
