#!/usr/bin/env bash
# The .deb as a school computer gets it: packed from this build, unpacked into a throw-away
# root (the test machine's system is left alone), its files, its menu entry and its software
# centre entry checked, and the unpacked program started as the menu starts it, in a fresh
# home: it must run in "Тест Scribbix" in the documents folder, with the four sounds there.
# usage: package_check.sh BUILD_DIR        (needs xvfb-run around it)
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
pass() { echo "PASS $*"; }

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAIL cpack"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

expected="usr/bin/scribbix-test
usr/share/applications/ru.scribbix.scribbixtest.desktop
usr/share/applications/ru.scribbix.scribbixtest.teacher.desktop
usr/share/doc/scribbix-test/changelog.gz
usr/share/doc/scribbix-test/copyright
usr/share/icons/hicolor/128x128/apps/scribbix-test.png
usr/share/icons/hicolor/16x16/apps/scribbix-test.png
usr/share/icons/hicolor/22x22/apps/scribbix-test.png
usr/share/icons/hicolor/24x24/apps/scribbix-test.png
usr/share/icons/hicolor/256x256/apps/scribbix-test.png
usr/share/icons/hicolor/32x32/apps/scribbix-test.png
usr/share/icons/hicolor/48x48/apps/scribbix-test.png
usr/share/icons/hicolor/64x64/apps/scribbix-test.png
usr/share/icons/hicolor/scalable/apps/scribbix-test.svg
usr/share/man/man6/scribbix-test.6.gz
usr/share/metainfo/ru.scribbix.scribbixtest.metainfo.xml
usr/share/scribbix-test/first.mp3
usr/share/scribbix-test/next.wav
usr/share/scribbix-test/no.wav
usr/share/scribbix-test/yes.wav"
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ]; then pass "file list"
else fail "file list:"; diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"); fi

for size in 16 22 24 32 48 64 128 256; do
  got=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/scribbix-test.png")
  [[ $got == "PNG image data, $size x $size,"* ]] || fail "icon ${size}x${size}: $got"
done

# The distributions' hardening, read as lintian reads it: a position-independent program, a
# read-only relocation table bound at start-up, the stack protector, and, in an optimised
# build, the fortified C library functions.
elf=$root/usr/bin/scribbix-test
hardening_lacks=()
readelf -hW "$elf" | grep -Eq 'Type: +DYN' || hardening_lacks+=(pie)
readelf -lW "$elf" | grep -q GNU_RELRO || hardening_lacks+=(relro)
readelf -dW "$elf" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || hardening_lacks+=(bind-now)
symbols=$(readelf --dyn-syms -W "$elf")
grep -q __stack_chk_fail <<<"$symbols" || hardening_lacks+=(stack-protector)
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Debug$' "$build/CMakeCache.txt"; then
  grep -v __stack_chk_fail <<<"$symbols" | grep -Eq '__[a-z0-9_]+_chk\b' || hardening_lacks+=(fortify)
fi
if [ ${#hardening_lacks[@]} -eq 0 ]; then pass "hardened: pie, relro, bind-now, stack protector, fortify"
else fail "hardening lacks: ${hardening_lacks[*]}"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for p in fonts-sil-andika qt6-translations-l10n libqt6widgets6 libqt6svg6 libsdl2-2.0-0 libmpg123-0; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done
[[ $depends != *mixer* ]] || fail "Depends still names the mixer: $depends"
pass "Depends: $depends"

desktop=$root/usr/share/applications/ru.scribbix.scribbixtest.desktop
if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then pass "desktop-file-validate"
else fail "desktop-file-validate: $out"; fi
teacher=$root/usr/share/applications/ru.scribbix.scribbixtest.teacher.desktop
if out=$(desktop-file-validate "$teacher" 2>&1) && [ -z "$out" ]; then pass "desktop-file-validate of the teacher's journal"
else fail "desktop-file-validate of the teacher's journal: $out"; fi
if out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/ru.scribbix.scribbixtest.metainfo.xml" 2>&1)
then pass "appstreamcli validate"; else fail "appstreamcli validate: $out"; fi
grep -qx 'StartupWMClass=scribbix-test' "$desktop" || fail "desktop entry names no window class scribbix-test"

# Started as the menu starts it: the entry's command, from the home folder, with only what a
# desktop session hands every program it starts (its display and its session bus).
# documents: the folder the desktop names (empty: no user-dirs file, Qt's default ~/Documents).
start_from_menu() {  # name, documents folder relative to home
  local name=$1 docs=$2
  local home=$work/home-$name
  mkdir -p "$home"
  if [ -n "$docs" ]; then
    mkdir -p "$home/.config" "$home/$docs"
    echo "XDG_DOCUMENTS_DIR=\"\$HOME/$docs\"" >"$home/.config/user-dirs.dirs"
  fi
  local folder="$home/${docs:-Documents}/Тест Scribbix"
  local command
  command=$(sed -n 's/^Exec=//p' "$desktop")
  (
    cd "$home"
    env -i HOME="$home" PATH="$root/usr/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
        DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" \
        QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LSAN_OPTIONS="${LSAN_OPTIONS:-}" $command &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'Scribbix' | head -n 1)
    [ -n "$wid" ] || { echo "FAIL $name: no window"; kill $pid; exit 1; }
    cwd=$(readlink "/proc/$pid/cwd")
    [ "$cwd" = "$folder" ] || { echo "FAIL $name: runs in $cwd, not $folder"; kill $pid; exit 1; }
    for s in no.wav yes.wav next.wav first.mp3; do
      cmp -s "$root/usr/share/scribbix-test/$s" "$folder/$s" \
        || { echo "FAIL $name: $s not copied into $folder"; kill $pid; exit 1; }
    done
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$wid")"  # "Выход из программы": 792,584 225×33 under the menu bar
    xdotool mousemove $((X + 904)) $((Y + 30 + 600)) click 1
    # Up to 30 s: the sanitizer build checks for leaks as it ends, which a loaded machine can take seconds over.
    for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && { echo "FAIL $name: still running"; kill $pid; exit 1; }
    wait $pid || { echo "FAIL $name: exit code $?"; exit 1; }
    echo "PASS $name: runs in ${folder#"$home"/} with the four sounds, exit code 0"
  ) || failed=$((failed + 1))
}
start_from_menu "default documents" ""
start_from_menu "Russian desktop" "Документы"

echo "$failed failed"
[ $failed -eq 0 ]
