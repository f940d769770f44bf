#!/usr/bin/env bash
# Installs what is missing, then checks what CI checks, warnings as errors in
# every build:
#   1. the whole suite on a Debug build with AddressSanitizer, UBSan and
#      LeakSanitizer;
#   2. the whole suite on the Release build the run command makes (the same
#      script, with the tests added);
#   3. that Release program started on an example under X with a window
#      manager: its windows map and its Exit command ends it cleanly (the
#      sanitized Debug program too, which must leak nothing by then);
#   4. a short fuzzing run of the model-file reader, leaks included.
# Any failing step fails the whole run. Each step says how long it took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${VARKEL_BUILD_JOBS:-$(nproc)}
export VARKEL_BUILD_JOBS=$jobs
export QT_QPA_PLATFORM=offscreen OPENBLAS_NUM_THREADS=1
# Leaks fail: the tests set their own sanitizer options through CTest, and
# the fuzz run takes the same suppressions of system libraries.
unset ASAN_OPTIONS LSAN_OPTIONS
# The leak options of CMake's VARKEL_LEAK_ENV, for the runs outside CTest.
leak_env=(ASAN_OPTIONS=detect_leaks=1
  "LSAN_OPTIONS=suppressions=$root/tests/leak_suppressions.txt:print_suppressions=0")

# check_startup BUILD_DIR [VAR=VALUE...]: starts that build's program under X
# with those variables set and ends it on Exit.
check_startup() {
  local dir=$1
  shift
  env "$@" "$root/scripts/run-under-x.sh" "$root/scripts/check-startup.sh" "$dir/bin"
}

step_start=$SECONDS
step() {
  [ -z "${step_name:-}" ] || echo "test.sh: $step_name took $((SECONDS - step_start))s"
  step_name=$1
  step_start=$SECONDS
  [ -z "$step_name" ] || echo "test.sh: == $step_name"
}

step "installing what is missing"
"$root/scripts/install-deps.sh"

step "Debug + sanitizers: build"
debug="$root/build-test"
cmake -S "$root" -B "$debug" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARKEL_SANITIZE=ON -DVARKEL_WERROR=ON
cmake --build "$debug" -j"$jobs"
step "Debug + sanitizers: tests"
ctest --test-dir "$debug" --output-on-failure -j"$jobs" --timeout 300

step "Debug + sanitizers: the program starts on an example and ends on Exit, leaking nothing"
check_startup "$debug" "${leak_env[@]}"

step "Release: build"
release="$root/build-test-release"
"$root/scripts/build-release.sh" "$release" -DVARKEL_TESTS=ON -DVARKEL_WERROR=ON
step "Release: tests"
ctest --test-dir "$release" --output-on-failure -j"$jobs" --timeout 300

step "Release: the program starts on an example and ends on Exit"
check_startup "$release"

# A short fuzzing run of the model-file reader (clang's libFuzzer).
if [ -f "$root/tests/fuzz/CMakeLists.txt" ]; then
  step "fuzzing: build"
  fuzz="$root/build-fuzz"
  CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARKEL_FUZZ=ON -DVARKEL_TESTS=OFF -DVARKEL_WERROR=ON
  cmake --build "$fuzz" -j"$jobs" --target fuzz_model_file
  step "fuzzing: ${VARKEL_FUZZ_SECONDS:-30}s run"
  corpus=$(mktemp -d)
  cp "$root"/tests/fixtures/*.vkl "$corpus"/ 2>/dev/null || true
  env "${leak_env[@]}" "$fuzz/bin/fuzz_model_file" -max_total_time="${VARKEL_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 "$corpus"
  rm -rf "$corpus"
fi
step ""
echo "test.sh: every step passed"
