#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing; quick when present.
# Needs root (or sudo) only when something is missing. Where the kernel runs 32-bit programs, the
# 32-bit half of Wine too, so that the release itself runs as on 64-bit Windows.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev   # host build and tests
  clang libclang-rt-14-dev                                          # fuzzing
  g++-mingw-w64-i686 g++-mingw-w64-x86-64                           # the Windows builds
  fp-utils                                                          # chmcmd, the help compiler
  osslsigncode openssl                                              # signed releases
  wine wine64 xvfb xdotool x11-utils imagemagick fonts-liberation fonts-wine  # Wine tests
  locales                                                           # other code pages under Wine
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if scripts/wine/runs_32_bit.sh >/dev/null; then
  packages+=(wine32:i386)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The locales whose code pages the Wine tests start Wine in.
for wanted in pl_PL ru_RU; do
  if ! locale -a 2>/dev/null | grep -qx "$wanted.utf8"; then
    $sudo localedef -i "$wanted" -f UTF-8 "$wanted.UTF-8"
  fi
done
