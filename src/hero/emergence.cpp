// The first jump press pops him out of the ground and starts the clock.

#include "engine/catalogue.h"
#include "hero/hero_rules.h"
#include "hero/pibbet.h"
#include "hero/vantle_sprite.h"
#include "stage/control_hints.h"
#include "stage/feedback.h"
#include "stage/help_sign.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

constexpr double rise = 64;
constexpr double rise_frames = 18;
constexpr double frames_to_enter = 18.6;
constexpr double dirt_reach = 32;

void start_stage_music(world& w) {
  const game_globals& game = globals(w);
  if (game.stage_type == theme::none) return;
  w.audio.loop(stage_ambience(game.stage_type, game.alt_pal));
  // The name is built from the theme's word: a word "w" gives snd_w_theme, or snd_w_remix with the
  // alternate palette.
  w.audio.loop(
      sound_named("snd_" + asset_word(game.stage_type) + (game.alt_pal ? "_remix" : "_theme")));
}

}  // namespace

void pibbet::emerge_from_ground(world& w) {
  if (auto* stage = w.first<stage_logic>(); stage != nullptr && globals(w).timer_mode) {
    stage->start_stage_timer();
  }
  entrance_tween = true;
  jump.jump_hang = jump_state::hang_frames;
  start(pose::emerge, true);
  w.tweens.move_by(*this, {0, -rise}, rise_frames, curve::back_out);
  // 18.6 frames against the rise's 18, so the tween has its full run before this timer is served.
  timers.set(entrance_timer, frames_to_enter);

  // Silence comes first; after the next line it would cut off the pop as well.
  w.audio.stop_all();
  play_sound(w, "snd_pop"_sound);
  play_rumble(w, rumble::emerge);
  puff_splash(w, {x, bounds().bottom - puff::half_size}, dirt_reach, dirt_puffs);

  if (vantle_sprite* worn = w.get(costume)) worn->entered = true;
  w.remove(arrow);
  w.remove_all<keyboard_hint>();
  light_help_signs(w);
}

void pibbet::enter_play(world& w) {
  has_entered = can_double_jump = true;
  entrance_tween = false;
  start_stage_music(w);
  // The handle is kept because read_input asks the pad where left and right divide, and
  // place_direction_pad shows the steering on it.
  direction_hint = w.create<direction_hint_pad>({}, direction_hint_pad::own_depth);
}

}  // namespace quorbel
