#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need, when any is missing.
# --for-tests adds what only the tests use: mingw-w64 and wine64 to build the Windows file
# writer and run its checks; xclip and ImageMagick to drive the real program.
set -euo pipefail
packages=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-svg-dev qt6-qpa-plugins libsdl2-mixer-dev
          qt6-l10n-tools qt6-tools-dev fonts-sil-andika qt6-translations-l10n xvfb xauth xdotool openbox x11-utils)
[ "${1:-}" = --for-tests ] && packages+=(mingw-w64 wine64 xclip imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
