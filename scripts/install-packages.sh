#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
  libtheora-dev libogg-dev libvorbis-dev libstb-dev
  libspng-dev libturbojpeg0-dev zlib1g-dev
  xvfb xauth x11-utils xfonts-base xdotool imagemagick libx11-dev fonts-dejavu-core
  clang libclang-rt-14-dev clang-format
)

# One query for all of them: the installed ones print their names. dpkg-query ends with status 1
# when dpkg has never heard of a package (one never installed on this machine); such a package is
# simply missing, so that status is not a failure here.
installed=$({ dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '$1 == "installed" { print $2 }')
missing=()
for package in "${packages[@]}"; do
  if ! grep -qx "$package" <<< "$installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this script as root, or install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing the missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
status=0
apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
if [ "$status" -ne 0 ]; then
  echo "apt-get could not install the missing packages (status $status): ${missing[*]}" >&2
  exit "$status"
fi
