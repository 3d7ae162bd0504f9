#!/usr/bin/env bash
# The long reliability runs the test suite keeps short: the store killed mid-write hundreds of
# times, then every fuzz target for a while each. Not part of scripts/test.sh.
# Usage: scripts/soak.sh [MINUTES_PER_FUZZER] [KILL_ROUNDS]     (defaults: 10 and 400)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-10}"
rounds="${2:-400}"
build="${SPOTLIGHT_BUILD_DIR:-$root/build}"
fuzz_build="$root/build-fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/scripts/setup.sh"
echo "soak: the store killed mid-write $rounds times"
SPOTLIGHT_SOAK_ROUNDS="$rounds" "$build/tests/test_engine_store" \
  --gtest_filter='StoreTest.KilledMidWriteItKeepsEveryAcknowledgedWrite'

CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DSPOTLIGHT_FUZZ=ON -DSPOTLIGHT_TESTS=OFF -DSPOTLIGHT_BENCH=OFF -DSPOTLIGHT_JNI=OFF > /dev/null
targets=(layout plist particle image catalogue script utf store)
ninja -C "$fuzz_build" "${targets[@]/#/fuzz_}"

# All targets at once, each on a core of its own; a failing input is kept under soak-artifacts/.
mkdir -p "$root/soak-artifacts"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  "$fuzz_build/fuzz/fuzz_$t" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$root/soak-artifacts/$t-" "$work/$t" "$root/fuzz/corpus/$t" > "$work/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "soak: fuzz_${targets[$i]}: $(grep -c . "$work/${targets[$i]}.log" || true) lines of log, no failure"
  else
    echo "soak: fuzz_${targets[$i]} FAILED; see soak-artifacts/"; tail -5 "$work/${targets[$i]}.log"; failed=1
  fi
done
exit "$failed"
