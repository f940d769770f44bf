#!/usr/bin/env bash
# Installs what is missing, builds Varkel in Release and starts it on a sample model.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARKEL_TESTS=OFF
cmake --build "$root/build-release" -j"$(nproc)"
model="${1:-$root/build-release/bin/examples/portal-frame.vkl}"
exec "$root/build-release/bin/Varkel" "$model"
