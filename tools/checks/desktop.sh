# Sourced by the checks that run the real game: a screen, a home and a network of its own.
set -euo pipefail

# The game asks time servers for the time. Here it must not reach them: it gets a network with
# nobody on it where the system allows that, and no name server in any case.
if [[ -z ${QUORBEL_CUT_OFF:-} ]] && unshare -rn true 2>/dev/null; then
  QUORBEL_CUT_OFF=1 exec unshare -rn "$0" "$@"
fi
export RES_OPTIONS=attempts:0

scratch=$(mktemp -d)
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_CURRENT_DESKTOP

clean_up() {
  local started
  for started in $(jobs -p); do kill "$started" 2>/dev/null || true; done
  wait
  rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
  echo "$(basename "$0"): $1" >&2
  cat "$scratch/log" >&2 2>/dev/null || true
  exit 1
}

# eventually COMPLAINT COMMAND...: patient enough for a busy machine.
eventually() {
  for _ in {1..300}; do
    "${@:2}" && return
    sleep 0.1
  done
  fail "$1"
}

start_screen() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -fbdir "$scratch" \
    3>"$scratch/display" 2>/dev/null &
  eventually "Xvfb did not start" test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}

running() { kill -0 "$game" 2>/dev/null; }
ended() { ! running; }

find_window() {
  running || fail "the game ended by itself"
  window=$(xdotool search --onlyvisible --name '^Quorbel$' 2>/dev/null)
}

# start_game PROGRAM: from a directory that has nothing to do with it.
start_game() {
  (cd / && exec "$1") 2>"$scratch/log" &
  game=$!
  eventually "no window appeared" find_window
  xdotool windowfocus "$window"
}

# As when its window is closed.
quit_game() {
  running || fail "the game ended by itself"
  kill -TERM "$game"
  eventually "the game did not quit" ended
  wait "$game" || fail "the game quit with status $?"
}

# refuses_to_start PROGRAM WORD: with a failing status, and a message that has the word in it.
refuses_to_start() {
  local status=0
  timeout 30 "$1" 2>"$scratch/log" || status=$?
  ((status == 1)) || fail "without its $2 the game ended with status $status"
  grep -q "^quorbel: .*$2" "$scratch/log" || fail "without its $2 the game did not say so"
}
