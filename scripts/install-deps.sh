#!/usr/bin/env bash
# Installs the Debian 12 packages the program, its tests and its packages need, when any is
# missing. As root it installs them; otherwise it asks before using sudo, and without a terminal
# to ask on it uses sudo only where sudo needs no password.
# --for-tests adds what only the tests use: mingw-w64 and wine64 to build the Windows file
# writer and run its checks; xclip, ImageMagick and a session bus (dbus-daemon) to drive the
# real program; bindfs and fuse3 for the classroom's two mounts of one folder, util-linux for
# its host names (unshare); xfwm4 and wmctrl to drive it under a second window manager, and
# weston with Qt's Wayland platform (qt6-wayland) to run it on Wayland.
set -euo pipefail
packages=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-svg-dev qt6-qpa-plugins libsdl2-dev libmpg123-dev
          qt6-l10n-tools qt6-tools-dev fonts-sil-andika qt6-translations-l10n xvfb xauth xdotool openbox x11-utils
          dpkg-dev file desktop-file-utils appstream)
[ "${1:-}" = --for-tests ] && packages+=(mingw-w64 wine64 xclip imagemagick dbus-daemon bindfs fuse3 util-linux
                                          xfwm4 wmctrl weston qt6-wayland)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Missing Debian packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Run this as root: apt-get install ${missing[*]}"
    exit 1
  elif [ -t 0 ]; then
    read -r -p "Install them with sudo apt-get? [y/N] " answer
    [[ $answer == [yYдД]* ]] || { echo "Not installed; install them yourself and run again."; exit 1; }
    sudo=(sudo)
  else
    sudo=(sudo -n)
  fi
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
