#!/usr/bin/env bash
# Builds the program and starts it in build/, the folder that holds its four sound files.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target scribbix-test
cd build && exec ./scribbix-test
