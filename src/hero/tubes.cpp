// A tube sucks him in and hands him on from piece to piece.

#include <utility>

#include "engine/world.h"
#include "frame/sounds.h"
#include "hero/pibbet.h"
#include "mechanics/tube.h"

namespace quorbel {
namespace {

constexpr int centring_frames = 3;
constexpr double exit_lift = 4;
constexpr int frames_until_lost = 30;

}  // namespace

// The first piece takes hold of him twice: to suck him in, and to send him on.
void pibbet::touch_tube(world& w, tube& piece) {
  if (!in_play(w)) return;
  tubing.tube_check = true;
  if (!in_tube && !tubing.tube_enter) {
    play_sound(w, "snd_pq_suck"_sound);
    tube_reverse = piece.entered_backwards_by(*this);
    tubing.tube_enter = cannon.in_cannon = true;
    gravity_on = false;
    centre_on(w, piece);
    piece.capture_in_tube();
  } else if (in_tube && !tubing.tube_node.refers_to(piece)) {
    tubing.tube_node = piece;
    centre_on(w, piece);
    piece.push_along_tube();
  }
}

void pibbet::centre_on(world& w, const tube& piece) {
  show(pose::spin, facing_right);
  halt();
  w.tweens.move_to(*this, piece.hold_point(), centring_frames, curve::quad_in_out);
}

// He leaves at the speed of the last push.
void pibbet::touch_tube_exit(world& w, tube_exit& end) {
  if (!in_tube || tubing.frames_clear == 0) return;
  if (const tube* last = w.get(tubing.tube_node)) last->puff_out(w, tube_reverse);
  leave_tube();
  y = end.y - exit_lift;
  play_sound(w, "snd_pq_tube_exit"_sound);
}

// If he misses the exit, he is let go all the same.
void pibbet::track_tube_contact() {
  const bool touched = std::exchange(tubing.tube_check, false);
  if (!tubing.tube_enter) return;
  tubing.frames_clear = touched ? 0 : tubing.frames_clear + 1;
  if (tubing.frames_clear >= frames_until_lost) leave_tube();
  if (in_tube && !dead) show(pose::spin, facing_right);
}

void pibbet::leave_tube() {
  tubing = {};
  footing = {};  // or the platform from which he came in would pull him back
  in_tube = tube_reverse = cannon.in_cannon = false;
  gravity_on = can_double_jump = true;
}

}  // namespace quorbel
