#!/usr/bin/env bash
# failures.sh BUILD: whatever stops a start gives one line that names it, and a non-zero exit.
set -u
build=$1 root=$(dirname "$0")/../..
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
unset DISPLAY WAYLAND_DISPLAY
status=0

# fails_with TEXT COMMAND...
fails_with() {
    local text=$1 said
    shift
    if said=$("$@" 2>&1 </dev/null) || [ "$(wc -l <<<"$said")" != 1 ] || [[ $said != *"$text"* ]]; then
        printf 'expected one line with "%s" from %s, got:\n%s\n' "$text" "$*" "$said"
        status=1
    fi
}

# with_assets EDIT COMMAND...: runs the command on a copy of the assets, in which the shell line EDIT was run.
with_assets() {
    rm -rf "$scratch/assets" && cp -r "$root/assets" "$scratch" && (cd "$scratch/assets" && eval "$1")
    shift
    RUVO_ASSETS=$scratch/assets "$@"
}

fails_with display "$build/ruvo"
fails_with --colour "$build/ruvo" --colour
fails_with --size "$build/ruvo" --size 12
fails_with --edition "$build/ruvo" --edition mars
fails_with --server "$build/ruvo" --server ftp://x
fails_with settings.json with_assets 'echo { >settings.json' "$build/ruvo"
fails_with fileIv with_assets 'sed -i "s/\"fileIv\": \"/&x/" settings.json' "$build/ruvo"
fails_with cars.json with_assets 'rm content/cars.json' "$build/ruvo-play" -
# The real game, in a window that needs no display.
unseen=(env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 120 "$build/ruvo" --server none)
fails_with OpenGL env __EGL_VENDOR_LIBRARY_FILENAMES=none "${unseen[@]}"
fails_with Inter-Medium.otf env RUVO_FONTS="$scratch" "${unseen[@]}"
fails_with interface.frag with_assets 'rm shaders/interface.frag' "${unseen[@]}"
fails_with lighting.glsl with_assets 'rm shaders/lighting.glsl' "${unseen[@]}"
fails_with surface.frag with_assets 'echo oops >>shaders/surface.frag' "${unseen[@]}"
fails_with fixedTimeStep with_assets 'sed -i "s/\"fixedTimeStep\": 0.02/\"fixedTimeStep\": 0.01/" KovraAssets/Kovra_Settings.json' \
    "${unseen[@]}"
fails_with 'cars[0].body.family' with_assets 'sed -i "s/\"family\": \"/&x/" content/cars.json' "${unseen[@]}"
for flag in --data-dir --edition --server; do fails_with "$flag" "$build/ruvo-play" "$flag" "" -; done
fails_with --data-dir timeout 10 "$build/ruvo-server" --port 0 --data-dir ""
# The network is served only when asked for by name, and then with a warning.
for address in 0.0.0.0 :: 192.0.2.1; do fails_with "--bind: $address" timeout 10 "$build/ruvo-server" --port 0 --bind "$address"; done
said=$(timeout 1 "$build/ruvo-server" --port 0 --data-dir "$scratch/server" --bind 0.0.0.0 --network 2>&1)
if [[ $said != *Warning*"plain text"*"Serving on http://0.0.0.0:"* ]]; then
    printf 'expected a warning before serving the network, got:\n%s\n' "$said"
    status=1
fi
fails_with nowhere.json "$build/ruvo-server" --port 0 --config nowhere.json
fails_with seasonDays with_assets 'sed -i "s/\"seasonDays\": /&-/" server.json' "$build/ruvo-server" --port 0

mkdir -p "$scratch/src/engine"
echo '#include "game/playerdata/DH.h"' >"$scratch/src/engine/Wrong.h"
fails_with Wrong.h "$root/cmake/check-includes" "$scratch/src"
exit $status
