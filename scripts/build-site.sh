#!/usr/bin/env bash
# Builds the browser site (WebAssembly app, page, fonts, creatives) into
# build-web/site. Expects scripts/install-dependencies.sh to have run.
set -euo pipefail
cd "$(dirname "$0")/.."
# emcc's optimiser needs acorn, which Debian keeps in its own module folder.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-web -j "$(nproc)"
