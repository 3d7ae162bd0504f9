#!/usr/bin/env bash
# Runs every test: the normal build, then one build with AddressSanitizer and UBSan.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${SPOTLIGHT_JOBS:-$(nproc)}"

# ctest must fail when a test fails and when no test was found at all.
run_ctest() {
  ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 600 -j "$jobs"
}

"$root/scripts/setup.sh"
run_ctest "$root/build"

# One sanitizer build covers ASan and UBSan. The JVM round trip cannot run under ASan (the runtime
# must be loaded first), and benchmark timings mean nothing there, so both stay out of it.
asan="$root/build-asan"
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPOTLIGHT_SANITIZE=ON \
  -DSPOTLIGHT_BENCH=OFF -DSPOTLIGHT_JNI=OFF
cmake --build "$asan" -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  run_ctest "$asan"
