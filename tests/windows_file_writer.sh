#!/usr/bin/env bash
# The file writer's core and its Windows implementation, built with mingw-w64 and checked
# under wine. Skipped (exit code 77, with the reason) where either tool is missing.
# usage: windows_file_writer.sh WORK_DIR SOURCE_ROOT SOURCE...
set -u
work=$1 root=$2; shift 2
compiler=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++)
wine=$(command -v wine64 || ls /usr/lib/wine/wine64 2>/dev/null)
if [ -z "$compiler" ] || [ -z "$wine" ]; then
  echo "SKIPPED: the Windows file writer was not checked: needs mingw-w64 and wine64 (scripts/install-deps.sh --for-tests)"
  exit 77
fi
mkdir -p "$work"
sources=()
for s in "$@"; do sources+=("$root/$s"); done
"$compiler" -std=c++20 -Wall -Wextra -Werror -O1 -static -I"$root" "${sources[@]}" -o "$work/file_writer_checks.exe" || exit 1
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all DISPLAY=
cd "$work" && "$wine" ./file_writer_checks.exe 2>&1 | grep -v '^wine: '
exit "${PIPESTATUS[0]}"
