#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Extra arguments go to ondrel2.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ondrel2
exec ./build/ondrel2 "$@"
