#!/usr/bin/env bash
# Builds the program and starts it in build/, the folder that holds its four sound files.
# First it checks for the Debian packages the build needs (scripts/install-deps.sh), which
# installs what is missing: as root at once, otherwise after asking for sudo.
set -euo pipefail
cd "$(dirname "$0")"
echo "Checking the Debian packages the build needs (scripts/install-deps.sh)"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target scribbix-test
cd build && exec ./scribbix-test
