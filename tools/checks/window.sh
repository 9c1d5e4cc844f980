#!/usr/bin/env bash
# window.sh PROGRAM: plays the real game in a real window, with real key presses, from the first
# launch to the day's stage. The save file tells how far it has come.
source "$(dirname "$0")/desktop.sh"
program=$(readlink -f "$1")
save=$XDG_DATA_HOME/quorbel/quorbel_save.sav

saved() { grep -qas "^$1" "$save"; }
press() { xdotool key --delay 300 "$@"; }

# keep_trying COMPLAINT LINE COMMAND...: until the save has such a line.
keep_trying() {
  for _ in {1..40}; do
    running || fail "the game ended by itself"
    saved "$2" && return
    "${@:3}"
  done
  fail "$1"
}

# Each of these does no harm on a screen for which it is not meant.
switch_music_off() {
  press Return Return Return Escape && sleep 1
  press Down Return && sleep 1
}

go_home_and_play() {
  press Escape && sleep 1
  press Left Left Return && sleep 4
  press Return && sleep 2
}

refuses_to_start "$program" display

start_screen
start_game "$program"

keep_trying "Enter did not start the game" tutorial_complete=1 press Return Return Return
keep_trying "the tutorial's pause menu did not answer" music_disabled=1 switch_music_off
press Escape && sleep 1

for size in "1920 1080" "1000 700" "960 540"; do
  xdotool windowsize "$window" $size
  press space Right Left
done

keep_trying "the day's stage did not open" 'last_stage_played=[1-9]' go_home_and_play
quit_game
