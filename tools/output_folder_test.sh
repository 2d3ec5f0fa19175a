#!/usr/bin/env bash
# The screenshot tool writes only into its output folder: started in a folder that holds a
# pupil's result file, it leaves that folder as it was, and the result file of the results
# screens it runs lies in the output folder.
# usage: output_folder_test.sh SCREENSHOTS
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/start"
printf 'Результат работы с тестом\r\n' > "$work/start/Result_of_test.txt"
cp "$work/start/Result_of_test.txt" "$work/pupil.txt"

(cd "$work/start" && "$tool" "$work/out" 1 >"$work/log" 2>&1) || { echo "FAIL: the tool failed"; cat "$work/log"; exit 1; }
[ "$(ls -A "$work/start")" = "Result_of_test.txt" ] || { echo "FAIL: it wrote into its starting folder: $(ls -A "$work/start")"; exit 1; }
cmp -s "$work/pupil.txt" "$work/start/Result_of_test.txt" || { echo "FAIL: it replaced the pupil's result file"; exit 1; }
[ -s "$work/out/Result_of_test.txt" ] || { echo "FAIL: no result file in the output folder"; exit 1; }
echo "ok"
