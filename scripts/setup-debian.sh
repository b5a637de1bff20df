#!/usr/bin/env bash
# Installs the Debian packages that building and running the guide need, and
# with --test those that testing it needs.
set -euo pipefail
# What building and running need; with --test also what the tests and
# benchmarks need.
packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libx11-dev libfreetype-dev fonts-wine
)
if [ "${1:-}" = "--test" ]; then
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev)
  packages+=(xvfb openbox fluxbox jwm xdotool wmctrl imagemagick x11-utils x11-apps libxss-dev strace)
  # The install test's checkers: the desktop entry, AppStream and man pages.
  packages+=(desktop-file-utils appstream man-db groff-base)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
