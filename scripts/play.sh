#!/usr/bin/env bash
# Sets everything up, then opens the game in a window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
exec "$root/build/spotlight" play "$@"
