#!/usr/bin/env bash
# Installs, as root on Debian, every package the build and the tests need.
set -euo pipefail
packages=(cmake g++ make libgtest-dev libbenchmark-dev libswe-dev librapidxml-dev libnova-dev
  emscripten node-acorn chromium fonts-noto-core fonts-telu python3-fonttools python3-brotli)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

# Node.js and npm come with the machine; the browser tests' packages are
# pinned in their lockfile.
command -v npm > /dev/null || { echo "npm is needed for the browser tests" >&2; exit 1; }
