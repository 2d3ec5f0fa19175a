#!/usr/bin/env bash
# Builds the program twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --for-tests
jobs=$(nproc)
for variant in release sanitize; do
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = sanitize ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON)
  cmake -S . -B "build-tests-$variant" -G Ninja "${flags[@]}" >/dev/null
  cmake --build "build-tests-$variant" -j "$jobs"
  echo "== tests ($variant build)"
  ctest --test-dir "build-tests-$variant" --output-on-failure -j "$jobs"
done
