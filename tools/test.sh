#!/usr/bin/env bash
# Builds the game and runs every test: a normal build, the loader's fuzzer, then an AddressSanitizer +
# UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# The saved-state loader under libFuzzer for a bounded time.
bash tools/fuzz.sh 60
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DONDREL2_SANITIZE=ON -DONDREL2_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$jobs"
