#!/usr/bin/env bash
# Runs the app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
echo "The app's browser build is not part of this tree yet."
