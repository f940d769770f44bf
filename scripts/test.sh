#!/usr/bin/env bash
# Installs what is missing, builds Varkel with its tests (Debug, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs the whole suite through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen OPENBLAS_NUM_THREADS=1 ASAN_OPTIONS=detect_leaks=0
build="$root/build-test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARKEL_SANITIZE=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300

# A short fuzzing run of the model-file reader (clang's libFuzzer).
if [ -f "$root/tests/fuzz/CMakeLists.txt" ]; then
  fuzz="$root/build-fuzz"
  CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARKEL_FUZZ=ON -DVARKEL_TESTS=OFF -DVARKEL_WERROR=OFF
  cmake --build "$fuzz" -j"$(nproc)" --target fuzz_model_file
  corpus=$(mktemp -d)
  cp "$root"/tests/fixtures/*.vkl "$corpus"/ 2>/dev/null || true
  "$fuzz/bin/fuzz_model_file" -max_total_time="${VARKEL_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 "$corpus"
  rm -rf "$corpus"
fi
