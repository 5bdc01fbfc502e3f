#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), with sudo when not root.
set -euo pipefail
PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
          libavformat-dev libavcodec-dev libswscale-dev libswresample-dev nlohmann-json3-dev
          libcurl4-openssl-dev libssl-dev libzip-dev
          libgtest-dev libbenchmark-dev clang libclang-rt-14-dev fonts-dejavu-core fonts-noto-cjk xvfb xdotool)
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
