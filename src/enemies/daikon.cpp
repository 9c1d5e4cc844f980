/*
 * Drives the giants along their paths with a din that follows their distance from the hero. The
 * shared part sorts timers: one keeps the loudness up to date, and the others are passed to the
 * path code, the first of them also breaking the wall and starting the din. The left one can then
 * be taken off his path, by a marker or by rising liquid, after which plain vertical speed carries
 * him out of the room. The right one differs only in the cutscene, where his din starts at once.
 */
#include "enemies/daikon.h"

#include <utility>

#include "enemies/conduct.h"
#include "enemies/daikon_mask.h"
#include "frame/sounds.h"
#include "hazards/din.h"
#include "mechanics/crate_surroundings.h"
#include "stage/camera_peek_point.h"
#include "stage/hero_body.h"
#include "stage/stage_camera.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr int path_digits = 3;
constexpr double hard_move_speed = 0.8;

constexpr double frames_to_fall = 48;
constexpr gravity giant_gravity{.pull = acceleration(1.5)};
constexpr double sinking_speed = 10;
constexpr point peek_offset{0, 32};
constexpr int region_after_fall = 1;

constexpr sound_id left_din = "snd_daikon2"_sound;
constexpr sound_id right_din = "snd_daikon"_sound;

// There he only runs by in the background.
bool in_cutscene(const world& w) { return w.room().name == "CutsceneSewer"; }

}  // namespace

void daikon::describe(kind<daikon>& k) {
  path_settings(k.sits(anchor::floor), path_digits);
  spare_remote_settings(k);
}

path_style daikon::travel_style(const world& /*w*/) const {
  return {.hard_factor = hard_move_speed, .end = path_style::ending::stop, .thud_rumbles = true};
}

void daikon::create(world& w) {
  travelling::create(w);
  timers.set(loudness_timer, din_interval);
}

void daikon::on_timer(world& w, timer_id timer) {
  if (timer == loudness_timer) {
    set_din(w, din(), distance_to_listener(w));
    return timers.set(loudness_timer, din_interval);
  }
  // Whatever timer gets this far counts as a step of the path, so a derived class must keep its
  // own timers back, as daikon_left does with `fall_timer`.
  if (!std::exchange(smashed_, true)) break_out(w);
  travelling::on_timer(w, timer);
}

void daikon::break_out(world& w) {
  for (daikon_mask& wall : w.all<daikon_mask>()) {
    // Only walls meant for his direction give way, so a left and a right giant can share a room.
    if (wall.breaks_left() == breaks_left()) wall.smash_daikon_mask(w);
  }
  loop_sound(w, din());
}

sound_id daikon::din() const { return breaks_left() ? left_din : right_din; }

double daikon::distance_to_listener(const world& w) const {
  const auto* hero = w.first<hero_body>();
  // With no hero to hear him he counts as being at the limit of earshot.
  return hero != nullptr ? gap_to(*hero) : earshot;
}

void daikon::end_step(world& /*w*/) { bob_offset_ = bob_.advance(); }

void daikon::draw(const world& /*w*/, canvas& c) const {
  c.sprite(sprite, frame, {x, y + bob_offset_}, own_look());
}

QUORBEL_OBJECT(daikon);
QUORBEL_OBJECT(daikon_fall);

void daikon_left::describe(kind<daikon_left>& k) {
  k.sprite("spr_daikon_left"_sprite).contact(&daikon_left::touch_marker);
}

void daikon_left::create(world& w) {
  daikon::create(w);
  can_sink_ = today_has(w, quirk::sinking_daikon);
}

// He runs on for a moment, as one does, while the camera comes over to watch.
void daikon_left::touch_marker(world& w, daikon_fall& /*marker*/) {
  // He may overlap the marker for many frames. Without this flag each one would start the 48
  // frames over and make another peek point.
  if (std::exchange(hit_fall_, true)) return;
  timers.set(fall_timer, frames_to_fall);
  sprite = "spr_daikon_fall"_sprite;
  hush(w);
  if (auto* camera = w.first<stage_camera>()) camera->use_region(w, region_after_fall);
  if (const auto* hero = w.first<hero_body>()) {
    w.create<camera_peek_point>(hero->position(), hero->depth)
        .start_camera_peek(w, centre() + peek_offset);
  }
}

void daikon_left::on_timer(world& w, timer_id timer) {
  if (timer != fall_timer) return daikon::on_timer(w, timer);
  // Until now the path was still carrying him. It has to be dropped as gravity takes over, or the
  // two would both move him.
  fall_ = true;
  leave_path(w);
}

void daikon_left::step(world& /*w*/) {
  if (fall_) giant_gravity.act_on(*this);
}

void daikon_left::end_step(world& w) {
  daikon::end_step(w);
  // This happens once. As `fall_` is not set by it, he sinks at a steady speed, without gravity.
  if (can_sink_ && swamped(w)) {
    can_sink_ = false;
    leave_path(w);
    hush(w);
    vspeed = sinking_speed;
  }
  if (y > w.room().height) {
    // He can also get here without having met a marker or the flood, so the din is stopped here as
    // well.
    hush(w);
    w.remove(*this);
  }
}

bool daikon_left::swamped(const world& w) const {
  const auto* water = w.first<rising_liquids>();
  // Heights grow downwards, so this asks whether the surface is above his middle.
  return water != nullptr && water->y < centre().y;
}

// Both the movement under way and the timer for the next step have to go, or the path would pick
// him up again. The vertical speed is left to the caller.
void daikon_left::leave_path(world& w) {
  w.tweens.stop(*this);
  timers.cancel(path_step_timer);
  touch_to_start = false;
  hspeed = 0;
}

// Stops both dins, so a daikon_right in the same room falls silent too.
void daikon_left::hush(world& w) {
  w.audio.stop(left_din);
  w.audio.stop(right_din);
}

QUORBEL_OBJECT(daikon_left);

void daikon_right::describe(kind<daikon_right>& k) { k.sprite("spr_daikon_right"_sprite); }

void daikon_right::create(world& w) {
  daikon::create(w);
  // Here the din does not wait for him to break out.
  if (in_cutscene(w)) loop_sound(w, din());
}

double daikon_right::distance_to_listener(const world& w) const {
  if (!in_cutscene(w)) return daikon::distance_to_listener(w);
  const int across = w.room().width / 2;
  const int down = w.room().height / 2;
  // The box has no size, so the distance is to the very middle of the room: (400, 300) in one of
  // 800 by 600.
  return gap_between(bounds(), {across, down, across, down});
}

QUORBEL_OBJECT(daikon_right);

}  // namespace quorbel
