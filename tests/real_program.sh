#!/usr/bin/env bash
# The real program in a real X window, driven with xdotool through a whole test, where the
# fault would lie in the process as a whole:
#  - over the file-size limit (prlimit --fsize=20) the result file's write fails with the
#    box "I/O error 27.", then the journal's line with a message of its own; the earlier file
#    stays whole, nothing else is left but the journal the line could not go in, empty, and
#    the program goes on and ends with exit code 0;
#  - with Andika hidden from fontconfig the text is drawn in a plain upright sans, not in
#    what fontconfig puts in place of "Comic Sans MS";
#  - with no font at all the program says so on its error output and still starts;
#  - with its class folder not there (a share not mounted) the test ends as always and the
#    pupil is told once; the working folder holds the result file and no journal; the record
#    waits on the computer, and the next start, the share there, delivers it, which the
#    teacher's journal then shows.
# usage: real_program.sh PROGRAM SOUNDS_DIR      (run under xvfb-run -s -ac, with a window manager)
set -u
for tool in xdotool xclip prlimit import; do
  command -v $tool >/dev/null || { echo "SKIPPED: the real program was not driven: needs $tool"; exit 77; }
done
program=$(realpath "$1") sounds=$(realpath "$2")
work=$(mktemp -d)
pid=0 wid=0 top=0 wm=0
if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & wm=$!; sleep 1; fi  # boxes need a window manager
trap '[ $wm -gt 0 ] && kill $wm; rm -rf "$work"' EXIT

start() {  # environment settings for the program; it runs in $work/run
  rm -rf "$work/run" && mkdir -p "$work/run" && cp "$sounds"/*.wav "$sounds"/*.mp3 "$work/run"/
  # The output goes through a pipe, which no file-size limit applies to; no session bus is
  # started, which would outlive the test holding its output open.
  rm -f "$work/pipe" && mkfifo "$work/pipe"
  cat "$work/pipe" >"$work/out" &
  (cd "$work/run" && exec env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: XDG_DATA_HOME="$work/data" "$@" "$program" >"$work/pipe" 2>&1) &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'Scribbix' | head -n 1)
  [ -n "$wid" ] || return 1
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  top=$((HEIGHT - 623))  # the menu bar above the 1022×623 client area
}
click() { xdotool mousemove --window "$wid" "$1" $(($2 + top)) click 1; sleep 0.2; }
# Text goes in through the clipboard (xclip), which the name fields take whole.
paste() { printf '%s' "$1" | xclip -selection clipboard -loops 1 -i >/dev/null 2>&1; xdotool key --window "$wid" ctrl+v; sleep 0.3; }
windows() { xdotool search --onlyvisible --name 'Scribbix' 2>/dev/null | wc -l; }
shot() { [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/$1.png"; }  # with SHOTS=folder
fail() { shot "failure-$(date +%s%N)"; echo "FAIL $1"; exit 1; }

# From the banner through registration and ten questions to the results.
whole_test() {
  click 70 596      # "Пропустить"
  click 707 600     # "Далее"
  click 413 273; paste "Иван"
  click 500 338; paste "Петров"
  click 510 403; xdotool key --window "$wid" 3; sleep 0.2
  click 577 403; paste "А"
  click 707 600     # "Далее"
  click 687 600     # "Начать тест"
  for _ in $(seq 10); do
    # The first answer of any question stands at x 290 (40 in its panel), between y 95 and 340.
    steps=()
    for y in $(seq 95 9 340); do steps+=(mousemove --window "$wid" 310 $((y + top)) click 1); done
    xdotool "${steps[@]}"
    sleep 0.3
    click 668 600   # "Следующий вопрос", the last time "Результат"
  done
  sleep 1
}

file_size_limit() {
  start prlimit --fsize=20 -- || fail "file size limit: no window: $(cat "$work/out")"
  printf 'earlier result\r\nline two of it\r\n9 из 10\r\n' > "$work/run/Result_of_test.txt"
  cp "$work/run/Result_of_test.txt" "$work/earlier"
  whole_test
  kill -0 $pid 2>/dev/null || { wait $pid; fail "file size limit: the program died (status $?)"; }
  [ "$(windows)" -ge 2 ] || fail "file size limit: no error box"
  shot file-size-limit-box
  cmp -s "$work/run/Result_of_test.txt" "$work/earlier" || fail "file size limit: the earlier file changed"
  journal="$work/run/Журнал результатов.csv"
  left=$(cd "$work/run" && ls -A | grep -v -x -e no.wav -e yes.wav -e next.wav -e first.mp3 -e Result_of_test.txt \
         -e "$(basename "$journal")")
  [ -z "$left" ] || fail "file size limit: left behind: $left"
  [ ! -s "$journal" ] || fail "file size limit: the journal holds something: $(cat "$journal")"
  xdotool key Return; sleep 0.5
  [ "$(windows)" -ge 2 ] || fail "file size limit: no journal message after the box"
  shot file-size-limit-journal
  xdotool key Return; sleep 0.5
  click 904 600     # "Выход из программы"
  # Up to 30 s: the sanitizer build checks for leaks as it ends, which a loaded machine can take seconds over.
  for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  wait $pid; rc=$?
  [ $rc -eq 0 ] || fail "file size limit: exit code $rc"
  echo "PASS file size limit: the box, the journal's message, the earlier file whole, nothing left, exit code 0"
}

# The font files the running program has open.
fonts_open() { grep -o '/[^ ]*\.\(ttf\|otf\|pfb\|t1\)$' /proc/$pid/maps | sort -u; }

without_andika() {
  cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>
<selectfont><rejectfont><pattern><patelt name="family"><string>Andika</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
CONF
  start FONTCONFIG_FILE="$work/fonts.conf" || fail "without Andika: no window"
  click 70 596; click 707 600  # the registration screen, much text on it
  shot without-andika-registration
  used=$(fonts_open)
  echo "$used" | grep -qi andika && fail "without Andika: Andika was still found"
  echo "$used" | grep -qi -e z003 -e italic -e oblique && fail "without Andika: a slanted face is used: $used"
  echo "$used" | grep -qi -e liberationsans -e arial -e nimbussans -e freesans -e dejavusans ||
    fail "without Andika: no plain sans open: $used"
  kill $pid; wait $pid 2>/dev/null
  echo "PASS without Andika: drawn with $(echo "$used" | xargs -n1 basename | tr '\n' ' ')"
}

no_font_at_all() {
  mkdir -p "$work/nofonts"
  cat > "$work/nofonts.conf" <<CONF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/nofonts</dir><cachedir>$work/nofonts-cache</cachedir></fontconfig>
CONF
  start FONTCONFIG_FILE="$work/nofonts.conf" || fail "no font at all: no window"
  grep -q "Cyrillic" "$work/out" || fail "no font at all: nothing said: $(cat "$work/out")"
  shot no-font-message
  xdotool key Return; sleep 1  # the message closed, the program starts as usual
  kill -0 $pid 2>/dev/null && [ "$(windows)" -ge 1 ] || fail "no font at all: no start after the message"
  shot no-font-start
  kill $pid; wait $pid 2>/dev/null
  echo "PASS no font at all: $(grep Cyrillic "$work/out" | head -n 1)"
}

# The pupil's computer, with its own host name where a UTS namespace may be made: the words
# that go before the program.
computer=(env XDG_DATA_HOME="$work/data" SCRIBBIX_CLASS_FOLDER="$work/class")
if unshare -u true 2>/dev/null; then
  # The X server is started without access control (-ac), so that the renamed computer needs
  # no cookie: one refiled for any host name was, now and then, not found by it.
  computer+=(unshare -u sh -c 'hostname "$0" && exec "$@"' pc-room7)
fi

class_folder_unreachable() {
  mkdir -p "$work/data"
  start "${computer[@]}" || fail "class folder: no window"
  whole_test
  [ "$(windows)" -ge 2 ] || fail "class folder: the pupil was not told"
  shot class-folder-waiting
  [ ! -e "$work/class" ] || fail "class folder: the missing folder was made"
  waiting=$(ls "$work/data/scribbix-test/outbox")  # <when kept>-<random>.<record>
  [ "$(echo "$waiting" | grep -c '\.json$')" = 1 ] || fail "class folder: waiting: $waiting"
  head -n 2 "$work/run/Result_of_test.txt" | iconv -f CP1251 -t UTF-8 | tr -d '\r' | tr '\n' '|' \
    | grep -qx 'Результат работы с тестом|Петров Иван, 3"А"|' || fail "class folder: the result file is not whole"
  left=$(cd "$work/run" && ls -A | grep -v -x -e no.wav -e yes.wav -e next.wav -e first.mp3 -e Result_of_test.txt)
  [ -z "$left" ] || fail "class folder: the working folder holds more than the result file: $left"
  xdotool key Return; sleep 0.5
  click 904 600     # "Выход из программы"
  for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "class folder: the program did not end"
  mkdir -p "$work/class"
  start "${computer[@]}" || fail "class folder: no window the second time"
  for _ in $(seq 50); do [ -n "$(ls "$work/class")" ] && break; sleep 0.1; done
  kill $pid; wait $pid 2>/dev/null
  record=$(ls "$work/class")
  [ "$record" = "${waiting#*.}" ] || fail "class folder: delivered '$record', not '$waiting'"
  [ -z "$(ls "$work/data/scribbix-test/outbox")" ] || fail "class folder: the outbox is not empty"
  "${computer[@]}" "$program" --teacher-journal --out "$work/page" >/dev/null || fail "class folder: no teacher's journal"
  grep -q '<td>Петров Иван</td><td class="num">1</td>' "$work/page/Журнал учителя.html" \
    || fail "class folder: the teacher's journal does not show the pupil"
  echo "PASS class folder: told once, kept, delivered at the next start as $record, shown to the teacher"
}

failed=0
for case in file_size_limit without_andika no_font_at_all class_folder_unreachable; do
  ( trap '[ $pid -gt 0 ] && kill $pid 2>/dev/null' EXIT; $case ) || failed=$((failed + 1))
done
echo "$((4 - failed)) passed, $failed failed"
[ $failed -eq 0 ]
