#!/usr/bin/env bash
# window.sh BUILD: the real game in a real window, without a sound card, driven from outside by mouse and keys.
set -eu
if [ -z "${RUVO_OWN_DISPLAY:-}" ]; then
    RUVO_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$@"
fi
build=$1 data=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; rm -rf "$data"' EXIT

"$build/ruvo-play" --data-dir "$data" --server none --player "$(dirname "$0")/../journeys/players/ready.json" - <<<'wait menu'
ALSOFT_DRIVERS=none "$build/ruvo" --data-dir "$data" --server none --size 640x480 &
game=$!

# Escape opens the question whether to quit, and the click hits its answer only if the interface followed the new size.
# The window is looked for each time, since it may be made twice while the game starts.
try_to_quit() {
    window=$(xdotool search --onlyvisible --pid "$game") &&
        xdotool windowsize "$window" 960 540 windowfocus "$window" key Escape sleep 0.7 \
            mousemove --window "$window" 395 343 click 1
}

for _ in $(seq 400); do
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game" # its exit code is ours
        exit
    fi
    try_to_quit 2>/dev/null || true
    sleep 0.5
done
echo "the game never quit"
exit 1
