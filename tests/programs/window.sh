#!/usr/bin/env bash
# window.sh BUILD: the real game in a real window, without a sound card, driven from outside by mouse and keys.
set -eu
if [ -z "${RUVO_OWN_DISPLAY:-}" ]; then
    RUVO_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$@"
fi
build=$1 data=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; rm -rf "$data"' EXIT

# until_true WHAT COMMAND...: repeats the command for as long as the game lives.
until_true() {
    local what=$1
    shift
    for _ in $(seq 1200); do
        "$@" && return
        kill -0 "$game" 2>/dev/null || break
        sleep 0.25
    done
    echo "never happened: $what"
    exit 1
}

# The window is half as large as the interface's reference by then.
click() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) click 1; }

"$build/ruvo-play" --data-dir "$data" --server none --player "$(dirname "$0")/../journeys/players/ready.json" - <<<'wait menu'
ALSOFT_DRIVERS=none "$build/ruvo" --data-dir "$data" --server none --size 640x480 &
game=$!

# Escape opens the question whether to quit, and the click hits its answer only if the interface followed the new size.
quit() {
    # Each time anew: the window may be made twice while the game starts.
    window=$(xdotool search --onlyvisible --pid "$game") || return
    xdotool windowsize "$window" 960 540 windowfocus "$window" key Escape sleep 0.7 2>/dev/null
    click 790 686 2>/dev/null
    sleep 0.3
    ! kill -0 "$game" 2>/dev/null
}
until_true "the game quit" quit
wait "$game"
