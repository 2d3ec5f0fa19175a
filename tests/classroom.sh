#!/usr/bin/env bash
# A classroom for real on this machine: copies of a pupil's program (tests/classroom_pupil,
# the whole program on the offscreen platform), each with its own home folder and its own
# host name (a UTS namespace each), finishing their tests at once into one class folder:
#  - 30 copies into one folder;
#  - 30 copies, half through each of two bindfs mounts of one folder (FUSE, no shared locks);
#  - a drop box: a folder of the teacher's that pupils (other users, in its group) may add
#    files to but not list;
#  - one account whose class folder is read-only, then missing, then full (a small tmpfs):
#    its records wait in its outbox, the folder is never made, and the pupil is told;
#    then many records waiting, the share mounted, their delivery killed (kill -9) again
#    and again, and delivered in the end;
# and afterwards every record present, whole and there once; the teacher's journal of the
# real program shows every pupil of the first classroom.
# usage: classroom.sh PUPIL_PROGRAM PROGRAM        (as root: host names and mounts)
set -u
pupil=$(realpath "$1") program=$(realpath "$2")
if [ "$(id -u)" != 0 ] || ! unshare -u true 2>/dev/null; then
  echo "SKIPPED: the classroom was not run: needs root, for host names (unshare -u) and mounts"; exit 77
fi
for tool in bindfs python3 fusermount3; do
  command -v $tool >/dev/null || { echo "SKIPPED: the classroom was not run: needs $tool (scripts/install-deps.sh --for-tests)"; exit 77; }
done
work=$(mktemp -d)
chmod 755 "$work"
teacher=54320 pupils=54321  # user ids no account of this computer has
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
pass() { echo "PASS $*"; }

# One pupil's test: host name, account, pupil's name, class folder. The account's home is
# $work/home/ACCOUNT; what the pupil was told goes to $work/told/ACCOUNT-NAME.
start_pupil() {
  local home=$work/home/$2
  mkdir -p "$home/run" "$work/told" && mkdir -p -m 700 "$home/runtime"
  local as=()  # with $5, as that user, in the pupils' group
  [ -n "${5:-}" ] && chown -R "$5:$pupils" "$home" && as=(setpriv --reuid="$5" --regid="$pupils" --clear-groups)
  (cd "$home/run" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" USER="$2" SCRIBBIX_CLASS_FOLDER="$4" \
     XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
     unshare -u sh -c 'hostname "$0" && exec "$@"' "$1" "${as[@]}" "$pupil" "$3" "$work/gate/go" \
     >"$work/told/$2-$3" 2>"$work/told/$2-$3.err") &
}
# Starts pupils ("host account name folder" per line on input), waits until all are at
# their last click, lets them click it at once, and waits for them to end.
classroom() {
  rm -rf "$work/gate" && mkdir -m 1777 "$work/gate"
  local count=0 line ready
  while read -r line; do
    # shellcheck disable=SC2086
    start_pupil $line
    count=$((count + 1))
  done
  for _ in $(seq 600); do
    ready=$(ls "$work/gate" | grep -c '^go\.ready-')
    [ "$ready" -ge "$count" ] && break
    [ "$(jobs -rp | wc -l)" -lt "$count" ] && { fail "a pupil's program ended before its last click"; break; }
    sleep 0.1
  done
  touch "$work/gate/go"
  wait
}
deliver() {  # account
  (cd "$work/home/$1/run" && exec env -u XDG_DATA_HOME HOME="$work/home/$1" USER="$1" SCRIBBIX_CLASS_FOLDER="$2" \
     QT_QPA_PLATFORM=offscreen "$pupil" --deliver 2>/dev/null)
}
waiting() { ls "$work/home/$1/.local/share/scribbix-test/outbox" 2>/dev/null | grep -c '\.json$'; }

# Every record in FOLDER whole, from the pupils named (one per line of NAMES, in any order),
# each exactly once; nothing else there but the files named in ALLOWED (a pattern).
check_records() {  # what folder names allowed
  python3 - "$@" <<'PY'
import json, os, re, sys
what, folder, names, allowed = sys.argv[1], sys.argv[2], sys.argv[3].split(), sys.argv[4]
seen, problems, files, finished, others = {}, [], sorted(os.listdir(folder)), set(), 0
for f in files:
    if not f.endswith(".json"):
        if not re.fullmatch(allowed, f):
            problems.append("a stray file " + f)
        others += 1
        continue
    try:
        r = json.load(open(os.path.join(folder, f), encoding="utf-8"))
        assert r["format"] == "scribbix-class-record" and len(r["questions"]) == r["questions_per_test"] == 10
    except Exception as e:
        problems.append("not whole: %s (%s)" % (f, e)); continue
    if "_%s_" % r["computer"] not in f:
        problems.append("not named for its computer: " + f)
    finished.add(r["finished"])
    seen.setdefault(r["name"], []).append(f)
for n in names:
    if len(seen.get(n, [])) != 1:
        problems.append("%s there %d times" % (n, len(seen.get(n, []))))
for n in seen:
    if n not in names:
        problems.append("a record of nobody: " + n)
print(("FAIL " if problems else "PASS ") + "%s: %d records of %d pupils, finished in %d second(s)%s"
      % (what, sum(map(len, seen.values())), len(names), len(finished),
         ", %d temporary file(s) left by kills" % others if others else ""))
for p in problems[:10]:
    print("  " + p)
sys.exit(1 if problems else 0)
PY
  [ $? = 0 ] || failed=$((failed + 1))
}

# 30 computers, one folder, all finishing at once.
mkdir -p "$work/class"
for i in $(seq -w 1 30); do echo "pc-$i pupil$i Ученик$i $work/class"; done | classroom
names=$(seq -w 1 30 | sed 's/^/Ученик/')
check_records "30 computers into one folder" "$work/class" "$names" '^$'
SCRIBBIX_CLASS_FOLDER="$work/class" "$program" --teacher-journal --out "$work/page" >/dev/null 2>&1
page=$work/page/Журнал\ учителя.html
shown=$(grep -o '<tr><td>Классов Ученик[0-9]*</td>' "$page" 2>/dev/null | sort -u | wc -l)
asked=$(grep -o '<td>[^<]*</td><td>[^<]*</td><td>[^<]*</td><td><span class="\(yes">верно\|no">неверно\)' "$page" 2>/dev/null | wc -l)
[ "$shown" = 30 ] && [ "$asked" = 300 ] && pass "the teacher's journal shows the 30 pupils and their 300 answers" \
  || fail "the teacher's journal shows $shown of 30 pupils, $asked of 300 answers"
told=$(cat "$work"/told/*[^r] | wc -l)
[ "$told" = 0 ] && pass "no pupil was told anything" || fail "$told lines told to pupils: $(cat "$work"/told/* | head -3)"

# Two FUSE mounts of one folder, 15 computers through each.
mkdir -p "$work/share" "$work/mount1" "$work/mount2"
bindfs "$work/share" "$work/mount1" && mounts+=("$work/mount1")
bindfs "$work/share" "$work/mount2" && mounts+=("$work/mount2")
if [ ${#mounts[@]} = 2 ]; then
  for i in $(seq -w 31 60); do echo "pc-$i pupil$i Ученик$i $work/mount$((10#$i % 2 + 1))"; done | classroom
  check_records "30 computers through two mounts" "$work/share" "$(seq -w 31 60 | sed 's/^/Ученик/')" '^$'
else
  fail "bindfs did not mount"
fi

# A drop box: the teacher's folder, which the pupils' group may write to and enter but not
# read, with the sticky bit.
mkdir -p "$work/dropbox"
chown "$teacher:$pupils" "$work/dropbox" && chmod 1730 "$work/dropbox"
for i in 1 2 3; do echo "pc-d$i pupil-d$i Ученица$i $work/dropbox $((pupils + i))"; done | classroom
check_records "3 pupils into a drop box" "$work/dropbox" "$(printf 'Ученица%s\n' 1 2 3)" '^$'
if setpriv --reuid=$((pupils + 1)) --regid=$pupils --clear-groups ls "$work/dropbox" >/dev/null 2>&1; then
  fail "a pupil can list the drop box"
else
  pass "a pupil cannot list the drop box"
fi
readable=$(find "$work/dropbox" -name '*.json' -perm -0044 | wc -l)
[ "$readable" = 3 ] && pass "the teacher may read every record" || fail "$readable of 3 records readable"
[ "$(cat "$work"/told/pupil-d*[^r] | wc -l)" = 0 ] && pass "no pupil of the drop box was told anything" \
  || fail "the drop box's pupils were told: $(cat "$work"/told/pupil-d*[^r])"

# One account: the folder read-only, then missing, then full.
mkdir -p "$work/ro" "$work/full"
mount -t tmpfs -o size=1m,ro tmpfs "$work/ro" && mounts+=("$work/ro")
mount -t tmpfs -o size=128k tmpfs "$work/full" && mounts+=("$work/full")
head -c 1m /dev/zero >"$work/full/filler" 2>/dev/null  # until the disk is full
echo "pc-olya olya Оля01 $work/ro" | classroom
echo "pc-olya olya Оля02 $work/missing" | classroom
echo "pc-olya olya Оля03 $work/full" | classroom
[ "$(waiting olya)" = 3 ] && pass "three records wait in the outbox" || fail "$(waiting olya) records wait, not 3"
[ ! -e "$work/missing" ] && pass "the missing folder was not made" || fail "the missing class folder was made"
[ -z "$(ls -A "$work/ro")" ] && pass "nothing in the read-only folder" || fail "the read-only folder holds $(ls -A "$work/ro")"
[ "$(ls -A "$work/full")" = filler ] && pass "nothing half-written in the full folder" \
  || fail "the full folder holds $(ls -A "$work/full")"
grep -q "сохранён на этом компьютере" "$work/told/olya-Оля01" && [ "$(wc -l <"$work/told/olya-Оля03")" = 1 ] \
  && pass "the pupil was told once, calmly" || fail "the pupil was told: $(cat "$work"/told/olya-*)"

# Forty more tests of the same account wait while the share is not mounted; then the share
# is mounted (bindfs, whose every call goes through FUSE, as a network share's would) and
# each delivery is killed a millisecond later than the last.
for i in $(seq -w 4 43); do echo "pc-olya olya Оля$i $work/missing"; done | classroom
mkdir -p "$work/missing" "$work/server"
bindfs "$work/server" "$work/missing" && mounts+=("$work/missing") || fail "bindfs did not mount the share"
before=$(waiting olya) left=() cut=0
delay=0
while [ "$(waiting olya)" -gt 0 ] && [ $delay -lt 400 ]; do
  earlier=$(waiting olya)
  deliver olya "$work/missing" & pid=$!
  sleep "0.$(printf %03d $delay)"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  now=$(waiting olya)
  left+=("$now")
  [ "$now" -gt 0 ] && [ "$now" -lt "$earlier" ] && cut=$((cut + 1))
  delay=$((delay + 1))
done
echo "waiting after each kill (of $before): ${left[*]}"
deliver olya "$work/missing"
[ "$(waiting olya)" = 0 ] && pass "the outbox is empty at last" || fail "$(waiting olya) still wait"
[ $cut -gt 0 ] && pass "$cut kills fell in the middle of a delivery" || fail "no kill fell during a delivery: ${left[*]}"
# The three from the unreachable folders were meant for other folders, and went with the
# rest when delivered to this one: the outbox keeps no folder per record.
check_records "the outbox delivered after kills" "$work/server" "$(seq -w 1 43 | sed 's/^/Оля/')" '^\..*\.tmp$'

[ $failed = 0 ] && echo "PASS the classroom" && exit 0
echo "FAIL $failed checks"; exit 1
