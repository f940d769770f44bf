#!/usr/bin/env bash
# The Release build the run command starts, in one place so that CI builds
# and tests exactly that configuration.
# Usage: build-release.sh BUILD_DIR [extra CMake options]
# The run command builds the program alone; CI adds -DVARKEL_TESTS=ON and
# -DVARKEL_WERROR=ON, which add targets and turn warnings into errors but
# leave every compile flag of the program as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: build-release.sh BUILD_DIR [CMake options]}
shift
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARKEL_TESTS=OFF "$@"
cmake --build "$build" -j"${VARKEL_BUILD_JOBS:-$(nproc)}"
