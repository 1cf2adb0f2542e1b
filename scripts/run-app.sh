#!/usr/bin/env bash
# Runs the app: builds the browser site and serves it on loopback until
# stopped. Open the address it prints in a browser (a phone's, or a desktop
# one in its device mode). PORT chooses the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build-site.sh >&2
exec /usr/bin/python3 scripts/serve_site.py build-web/site "${PORT:-8080}"
