#!/usr/bin/env bash
# unwritable.sh BUILD: a data folder that cannot be written stops the start on the loading screen, which says why and
# where, and the log says it once.
set -u
build=$1
scratch=$(mktemp -d)
folder=$scratch/data
mkdir -p "$folder"
if ! mount -t tmpfs -o size=1m,ro tmpfs "$folder" 2>"$scratch/why"; then
    echo "skipped: cannot mount a tmpfs here (it needs root): $(cat "$scratch/why")"
    rm -rf "$scratch"
    exit 77
fi
trap 'umount -l "$folder"; rm -rf "$scratch"' EXIT

said=$(timeout 120 "$build/ruvo-play" --server none --data-dir "$folder" - <<<$'wait 30\ntexts' 2>&1)
status=0
if [[ $said != *"\"Loading...\""* || $said != *"Progress cannot be saved in $folder: the folder is read-only"* ]]; then
    printf 'expected the loading screen to name the folder and the fault, got:\n%s\n' "$said"
    status=1
fi
if [ "$(grep -c "Cannot write $folder/" <<<"$said")" != 1 ]; then
    printf 'expected the fault to be logged once, got:\n%s\n' "$said"
    status=1
fi
exit $status
