#!/usr/bin/env bash
# install.sh BUILD: the installed game starts wherever it is put, and says when its content is gone.
source "$(dirname "$0")/desktop.sh"

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"

start_screen
start_game "$scratch/moved/bin/quorbel"
quit_game

rm "$scratch/moved/share/quorbel/sounds/snd_ending_theme.ogg"
refuses_to_start "$scratch/moved/bin/quorbel" snd_ending_theme
rm -r "$scratch/moved/share"
refuses_to_start "$scratch/moved/bin/quorbel" content
