#!/usr/bin/env bash
# Installs what is missing, builds Varkel in Release and starts it on a sample model.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build-release.sh" "$root/build-release"
model="${1:-$root/build-release/bin/examples/portal-frame.vkl}"
exec "$root/build-release/bin/Varkel" "$model"
