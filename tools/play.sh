#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Extra arguments go to ondrel2.
# The build uses every core; JOBS=N sets how many parallel jobs it runs instead.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "play.sh: JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2; }
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target ondrel2
exec ./build/ondrel2 "$@"
