/*
 * Carries the finale from the first climb to the title screen by a chain of timers and position
 * checks. The camera climbs until it reaches the water, stops, wakes the swimmers and arms the
 * helicopter's arrival; the helicopter's arrival in turn arms the second climb. When the camera
 * meets the helicopter it stops again and arms a timer on it, and from there the helicopter owns
 * the closing word. The word keeps no state of its own: its owner holds the timers and hands them
 * back to it.
 */
#include <algorithm>
#include <cmath>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "platform/platform.h"
#include "stage/puff.h"
#include "story/ending.h"
#include "story/ending_actors.h"
#include "story/letterbox.h"

namespace quorbel {
namespace {

enum : timer_id { rise_timer, bird_timer, helicopter_timer, rising_timer };

constexpr double rise_at = 19.2;
// Climbing uses this negated, as y grows downwards.
constexpr double climb_speed = units(12);
constexpr double bird_period = 6;
constexpr int flock_size = 4;
constexpr double first_flock_below = 8320;
constexpr double second_flock_below = 9020;
constexpr double waves_below = 2592;
constexpr double helicopter_after = 300;
constexpr double rise_again_after = 300;
constexpr double look_up_after = 6;

// The helicopter comes down from above the room to hover over the water.
constexpr point helicopter_start{392, -520};  // its ladder hangs beside the hero
constexpr double hover_above_water = 600;
constexpr double helicopter_descent = 156;
constexpr double meet_helicopter = 230;  // below its top, the camera stops where this is central
constexpr double end_after_meeting = 30;

// The sea stages' ripple, in the same measure.
constexpr double wave_amplitude = 2;
constexpr double wave_length = 240;
constexpr double milliseconds_per_turn = 4000;

// The flock comes in from the bottom-right corner in a loose V, by how many are still to come.
constexpr point flock_offsets[flock_size] = {{96, 0}, {64, -32}, {32, 32}, {0, 0}};

}  // namespace

void ending_water::describe(kind<ending_water>& k) {
  k.sprite("spr_ending_water"_sprite).depth(layers::instances - 20);
}

void ending_camera::create(world& w) {
  rest = position();
  look_at(w, rest);
  const ending_water* water = w.first<ending_water>();
  // The camera's y is the middle of the view, so half a screen is taken off: a water bottom of
  // 1000 on a 600-high screen gives 700. Without water the bottom counts as 0.
  end_target = (water != nullptr ? water->bounds().bottom : 0) - globals(w).screen_height / 2.0;
  timers.set(rise_timer, rise_at);
  timers.set(bird_timer, bird_period);
}

void ending_camera::on_timer(world& w, timer_id timer) {
  switch (timer) {
    // Armed twice: in create for the first climb and in call_helicopter for the second.
    case rise_timer: vspeed = -climb_speed; break;
    case bird_timer:
      // Rearms whether or not a bird is due, so a flock set later still comes out one bird per
      // period.
      timers.set(bird_timer, bird_period);
      if (birds_count > 0) release_bird(w);
      break;
    case helicopter_timer: call_helicopter(w); break;
    // Only rising_timer gets here, armed by show_possum_star.
    default: vspeed = -climb_speed;
  }
}

void ending_camera::release_bird(world& w) {
  // Counts down before indexing: from 4 the first bird takes offset 3, the corner itself, and the
  // last takes offset 0, 96 pixels to the right. The caller must check that the count is above
  // zero.
  --birds_count;
  const rect view = globals(w).screen();
  const point corner{view.right(), view.bottom()};
  w.create("ending_bird", corner + flock_offsets[birds_count], layers::instances);
  devices(w).log().write("BIRD CREATED");
}

// Its own climb waits while it shakes, and goes on once the shake has died away.
void ending_camera::step(world& w) {
  // rest holds the unshaken position. Each jolt is added to it rather than to the last shaken
  // place, so jolts do not add up, and placing the camera from it undoes what vspeed moved during
  // a shake.
  if (shakeValue == 0) rest = position();
  const point jolt = shake(w);
  look_at(w, rest + jolt);
  place(shakeValue == 0 ? rest : rest + jolt);

  let_birds_loose(w);
  if (!at_end && y < end_target) arrive(w);
  // Null until call_helicopter has filled the handle, so the meeting cannot be tested earlier.
  const instance* helicopter = w.get(chopper);
  if (helicopter != nullptr && !at_end2 &&
      y < helicopter->y + meet_helicopter - globals(w).screen_height / 2.0) {
    at_end2 = true;
    vspeed = 0;
    // Looked up again because the pointer above is const. Before `::` the name means the class,
    // not the local variable.
    w.get(chopper)->timers.set(helicopter::end_timer, end_after_meeting);
  }
}

void ending_camera::let_birds_loose(world& /*w*/) {
  if (y > first_flock_below && !std::exchange(birds_go, true)) birds_count = flock_size;
  if (y > second_flock_below && !std::exchange(birds_go_2, true)) birds_count = flock_size;
}

// The hero and the children bob up out of the water.
void ending_camera::arrive(world& w) {
  // Set first and never cleared here, so step calls this once. The climb stays stopped until
  // rise_timer is armed again.
  at_end = true;
  vspeed = 0;
  const ending_water* water = w.first<ending_water>();
  const double water_line = water != nullptr ? water->y : y;
  if (ending_exit_pibbet* hero = w.first<ending_exit_pibbet>()) {
    w.tweens.move_by(*hero, {0, -56}, 18, curve::bounce_out);
    splash_at(w, *hero, water_line);
  }
  play_sound(w, "snd_splash"_sound);
  // Each child waits out its own delay, then makes its own splash and sound.
  for (ending_exit_baby& child : w.all<ending_exit_baby>()) child.pop_out_after_delay();
  timers.set(helicopter_timer, helicopter_after);
}

void ending_camera::call_helicopter(world& w) {
  const ending_water* water = w.first<ending_water>();
  // Smaller y is higher: water at 2000 gives a hover height of 1400.
  const double hover_y = (water != nullptr ? water->y : y) - hover_above_water;
  auto& arrival = w.create<helicopter>(helicopter_start, depth);
  chopper = arrival;
  w.tweens.start(arrival, property::y, arrival.y, hover_y, helicopter_descent, curve::quad_out);
  // Hovering is allowed only after as many frames as the descent takes, so that the two movements
  // of y do not overlap.
  arrival.timers.set(helicopter::hover_start_timer, helicopter_descent);
  if (ending_exit_pibbet* hero = w.first<ending_exit_pibbet>()) hero->look_up_in(look_up_after);
  // Reuses the first climb's timer to send the camera up again.
  timers.set(rise_timer, rise_again_after);
}

void ending_camera::show_possum_star(world& w) {
  // The flag is set by the first call, so later calls do nothing.
  if (std::exchange(up, true)) return;
  constexpr double star_left = 86;
  constexpr double star_above = 136;
  constexpr double star_rises_after = 174;
  play_sound(w, "snd_pibbet_voice_e"_sound);
  const double high = 1.5 * globals(w).screen_height + star_above;
  w.create("star_possum", {x - star_left, y - high}, layers::instances);
  timers.set(rising_timer, star_rises_after);
}

// Deep in the room the finished frame ripples as it does in the sea stages.
void ending_camera::draw_overlay(const world& w, canvas& c) const {
  if (y <= waves_below) return;
  const double milliseconds = w.room_frame() * 1000.0 / frames_per_second;
  // The phase gains one turn per 4000 milliseconds and one per 240 pixels of camera height: 2000
  // milliseconds at cameray 480 give 0.5 + 2 = 2.5.
  c.wave(wave_amplitude, wave_length,
         milliseconds / milliseconds_per_turn + globals(w).cameray / wave_length);
}

// --- The helicopter ---

void helicopter::describe(kind<helicopter>& k) { k.sprite("spr_helicopter"_sprite); }

void helicopter::create(world& w) {
  loop_sound(w, engine_sound);
  // The loop starts silent; the first gain_timer, 6 frames on, sets the gain from the distance.
  w.audio.set_gain(engine_sound, 0);
  timers.set(gain_timer, gain_period);
  timers.set(hover_timer, first_hover);
}

void helicopter::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case gain_timer:
      timers.set(gain_timer, gain_period);
      set_engine_gain(w);
      break;
    case hover_timer:
      // Ticks from creation on, but moves nothing until hover_movement is set. The period of 48
      // frames outlasts the 42-frame move, so one move is over before the next begins.
      timers.set(hover_timer, hover_period);
      if (hover_movement) hover(w);
      break;
    case hover_start_timer: hover_movement = true; break;
    case end_timer: end_word::start(w, *this, first_word_timer); break;
    // The remaining ids are the word's, counted from first_word_timer, which therefore has to stay
    // last in the enum.
    default: end_word::cue(w, first_word_timer, timer, true);
  }
}

// Loudest when it is level with the middle of the view, and silent 500 pixels from it.
void helicopter::set_engine_gain(world& w) const {
  const game_globals& g = globals(w);
  // The gain then stays at the 0 set in create.
  if (g.sound_disabled) return;
  const double distance = std::abs(y + height() / 2 - (g.cameray + g.screen_height / 2.0));
  // At 100 pixels this is (100 - 20) * 0.005 = 0.4, and at no distance 0.5, the most it reaches.
  // The max keeps it from going negative beyond 500.
  w.audio.set_gain(engine_sound, std::max(0.0, 100 - 0.2 * distance) * 0.005);
}

void helicopter::hover(world& w) {
  // With up false at first, it sinks before it rises; two moves bring it back to its height.
  w.tweens.move_by(*this, {0, up ? -hover_distance : hover_distance}, hover_frames,
                   curve::quad_in_out);
  up = !up;
}

// --- The closing word ---

void end_word::start(world& w, instance& owner, int first) {
  show_letter(w, "spr_end_letter"_sprite, layers::effects);
  // Takes the ids first to first + 3 on the owner, which must leave them free and pass them to cue
  // with the same `first`.
  owner.timers.set(first + n, n_at);
  owner.timers.set(first + d, d_at);
  owner.timers.set(first + bars, bars_at);
  owner.timers.set(first + leave, leave_at);
}

bool end_word::cue(world& w, int first, int timer, bool hush) {
  // Turns the owner's id back into a step: with first 4, timer 5 is step 1, the D. An id outside
  // the four steps returns false and changes nothing.
  switch (timer - first) {
    case n: show_letter(w, "spr_end_n"_sprite, layers::effects - 3); return true;
    case d: show_letter(w, "spr_end_d"_sprite, layers::effects - 3); return true;
    case bars: close_bars(w); return true;
    case leave:
      if (hush) w.audio.stop_all();
      w.go_to_room("Title");
      return true;
    default: return false;
  }
}

// Each letter falls in from above the view to just over its middle; they all start at one x.
void end_word::show_letter(world& w, sprite_id look, int depth) {
  constexpr double left_of_centre = 50;
  constexpr double above = 48;
  constexpr double fall_frames = 60;
  const game_globals& g = globals(w);
  instance& letter = w.create("end_letter", {g.screen_width / 2.0 - left_of_centre, -above}, depth);
  letter.sprite = look;
  // On a 600-high view the letter goes from -48 to 252.
  w.tweens.start(letter, property::y, letter.y, g.screen_height / 2.0 - above, fall_frames,
                 curve::back_out);
}

void end_word::close_bars(world& w) {
  constexpr int bar_depth = -5;
  constexpr double bar_frames = 24;
  const double half = globals(w).screen_height / 2.0;
  // Both bars start outside the view and travel half its height: at 600 the lower one goes from
  // 600 to 300, the upper one from 300 above its resting place at -overhang.
  auto& top = w.create<letterbox>({0, -letterbox::overhang - half}, bar_depth);
  auto& bottom = w.create<letterbox>({0, 2 * half}, bar_depth);
  top.in_view = bottom.in_view = true;
  w.tweens.move_by(top, {0, half}, bar_frames, curve::quad_in_out);
  w.tweens.move_by(bottom, {0, -half}, bar_frames, curve::quad_in_out);
}

QUORBEL_OBJECT(ending_water);
QUORBEL_OBJECT(ending_camera);
QUORBEL_OBJECT(helicopter);

}  // namespace quorbel
