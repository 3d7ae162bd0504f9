#!/usr/bin/env bash
# Sets everything up, then opens the game in a window.
# The build folder is the one setup.sh builds: SPOTLIGHT_BUILD_DIR, else build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SPOTLIGHT_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
exec "$build_dir/spotlight" play "$@"
