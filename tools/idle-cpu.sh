#!/bin/bash
# The CPU an idle game window takes: starts ondrel2 in a 1280x800 window on a virtual X display
# (xvfb-run) with placeholder art on a fresh documents folder, waits for the screen to settle, and
# prints the game process's user + system CPU over the next SECONDS as a share of one core.
#   bash tools/idle-cpu.sh [BINARY] [title|location1] [SECONDS]
# location1 first plays a new game headless (so that Continue leads there), then clicks Continue with
# xdotool. Needs xvfb and xdotool (Debian packages).
set -euo pipefail
if [ -z "${DISPLAY:-}" ] || [ -z "${IDLE_CPU_INNER:-}" ]; then
    exec env IDLE_CPU_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi
bin=${1:-build/ondrel2}
where=${2:-title}
secs=${3:-10}
docs=$(mktemp -d "${TMPDIR:-/tmp}/ondrel2-idle-XXXXXX")
trap 'rm -rf "$docs"' EXIT
if [ "$where" = location1 ]; then
    printf 'start\nnew-game\nwait 3000\nhome\nwait 5000\n' > "$docs/prep.play"
    "$bin" --headless --placeholder-art --script "$docs/prep.play" --documents "$docs" >/dev/null 2>&1
fi
"$bin" --placeholder-art --window 1280x800 --documents "$docs" >"$docs/console.txt" 2>&1 &
pid=$!
sleep 10
if [ "$where" = location1 ]; then
    xdotool mousemove 211 304 click 1  # Continue, at content point (132, 190)
    sleep 6
    grep -q loadMainScene "$docs/console.txt" || { echo "did not reach location 1" >&2; kill "$pid"; exit 1; }
fi
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
s0=$(date +%s.%N)
sleep "$secs"
t1=$(ticks)
s1=$(date +%s.%N)
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s0="$s0" -v s1="$s1" -v w="$where" \
    'BEGIN { printf "%s: %.1f %% of a core\n", w, 100 * t / hz / (s1 - s0) }'
