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

# F11 fills the screen and gives the window back. The window is looked for each time, since it may be made twice
# while the game starts.
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p'; }
toggled=
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1) || true
    if [ -n "$window" ] && [ "$(size_of "$window")" = 640x480 ]; then
        xdotool windowfocus "$window" key F11 2>/dev/null || true
        for _ in $(seq 20); do
            sleep 0.25
            [ "$(size_of "$window" 2>/dev/null)" != 1280x720 ] || { toggled=yes; break; }
        done
        [ -n "$toggled" ] && break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
done
if [ -z "$toggled" ]; then
    echo "F11 did not fill the screen"
    exit 1
fi
xdotool windowfocus "$window" key F11
for _ in $(seq 20); do
    sleep 0.25
    [ "$(size_of "$window")" != 640x480 ] || break
done
if [ "$(size_of "$window")" != 640x480 ]; then
    echo "a second F11 did not give the window back"
    exit 1
fi

# Escape opens the question whether to quit, and the click hits its answer only if the interface followed the new size.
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
