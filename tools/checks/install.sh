#!/usr/bin/env bash
# install.sh BUILD: the installed game keeps out of the save's folder, starts wherever it is put,
# and says when its content is gone.
source "$(dirname "$0")/desktop.sh"

# As a player installs it, into the home that holds the save.
saves=$HOME/.local/share/quorbel
mkdir -p "$saves"
echo "a game in progress" >"$saves/quorbel_save.sav"
cmake --install "$1" --prefix "$HOME/.local" >/dev/null
[[ $(ls -A "$saves") == quorbel_save.sav ]] || fail "the install wrote into the save's folder"
rm -r "$HOME/.local/bin" "$HOME/.local/share/games"

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"

start_screen
start_game "$scratch/moved/bin/quorbel"
quit_game

rm "$scratch/moved/share/games/quorbel/sounds/snd_ending_theme.ogg"
refuses_to_start "$scratch/moved/bin/quorbel" snd_ending_theme
rm -r "$scratch/moved/share"
refuses_to_start "$scratch/moved/bin/quorbel" content
