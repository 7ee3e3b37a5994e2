#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config
    nlohmann-json3-dev libpcre2-dev libutfcpp-dev libcli11-dev libpng-dev
    libzip-dev libpugixml-dev libgsf-1-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev xlsx2csv clang-format clang-tidy
    clang libclang-rt-dev
    libfreetype-dev fonts-noto-cjk librsvg2-dev libcairo2-dev libsdl2-dev libx11-dev xvfb xauth xdotool
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        SUDO="sudo"
    else
        echo "install-deps: not root and no sudo; please install: ${missing[*]}" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -q || ! $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "install-deps: apt-get failed; these packages are needed: ${missing[*]}" >&2
    exit 1
fi
