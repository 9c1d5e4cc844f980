#!/usr/bin/env bash
# window.sh PROGRAM: plays the real game in a real window, with real key presses.
source "$(dirname "$0")/desktop.sh"
program=$(readlink -f "$1")

refuses_to_start "$program" display

start_screen
start_game "$program"

for size in "1920 1080" "1000 700" "960 540"; do
  xdotool windowsize "$window" $size
  xdotool key --delay 200 space Right Left
done

quit_game
