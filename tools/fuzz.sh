#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the saved-state loader's fuzzer for a bounded time.
# Usage: tools/fuzz.sh [seconds, default 60]; FUZZ_BUILD_DIR picks the build folder (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DONDREL2_FUZZ=ON -DONDREL2_TESTS=OFF -DONDREL2_BENCH=OFF -DONDREL2_SANITIZE=OFF
cmake --build "$build" -j"$(nproc)" --target data_loader_fuzz
# The fuzzer adds what it finds to its corpus: work on a copy so the seeds in the tree stay as they are.
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/
"$build"/fuzz/data_loader_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -artifact_prefix="$build"/ "$corpus"
