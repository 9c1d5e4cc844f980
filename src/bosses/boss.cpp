/*
 * Carries a boss from the hero's arrival to its removal, with step() asking a few flags what to do
 * each frame. The hero's landing starts the entry timer, which sets ready_to_talk; open_talk()
 * then opens the conversation or skips it, and both ways lead through start_boss_fight() to the
 * start timer, which sets `go` and calls begin_fight(). From then on fight() runs each frame. A
 * derived boss answers a blow with take_hit(), then reel() if it still stands or die() if it does
 * not.
 */
#include "bosses/boss.h"

#include <string>

#include "bosses/boss_button.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "mechanics/lock_key.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr std::string_view possum_talk = "*SCREECH*|Oh my gosh";
constexpr double key_half = 16;
constexpr double key_rise = 128;
constexpr double key_rise_frames = 36;
constexpr double key_rest_frames = 39;

}  // namespace

void boss::describe(kind<boss>& k) { k.sits(anchor::floor); }

// An override must call this one, or health and pace keep their defaults. values() is pure
// virtual, so it is read here and not in a constructor, where the derived class could not answer.
void boss::create(world& w) {
  const boss_values& own = values();
  const bool hard = globals(w).hard_mode;
  boss_health = hard ? own.hard_health : own.health;
  walk_speed = units(own.walk_speed) * (hard ? own.hard_walk_factor : 1);
  starting_y = y;
}

void boss::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case entry_timer: ready_to_talk = true; break;
    case start_timer:
      go = true;
      // The flag is set when the fight starts, not when the talk opens, and open_talk() skips the
      // conversation once it finds it set.
      globals(w).boss_dialog_read[values().number] = true;
      w.audio.stop_all();
      begin_fight(w);
      break;
    case flash_timer: flash_white = false; break;
    case recover_timer: recover(w); break;
    default: break;
  }
}

void boss::step(world& w) {
  if (!has_entered && !go) watch_for_entry(w);
  if (ready_to_talk) open_talk(w);
  if (go) fight(w);
}

void boss::draw(const world& /*w*/, canvas& c) const {
  if (!visible) return;
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

void boss::start_boss_fight() { timers.set(start_timer, start_frames); }

void boss::dialog_closed(world& /*w*/) { start_boss_fight(); }

// Only his height counts: wherever he stands, once he is down on the boss's floor it has seen him.
void boss::watch_for_entry(world& w) {
  const hero_body* him = hero(w);
  // With the boss at y 500, a grounded hero at 436 is still unseen and one at 437 is seen.
  if (him == nullptr || !him->on_ground || him->y <= y - entry_reach) return;
  has_entered = true;
  timers.set(entry_timer, entry_frames);
}

void boss::open_talk(world& w) {
  const boss_values& own = values();
  const game_globals& g = globals(w);
  if (g.boss_dialog_read[own.number] || (g.possum_mode && !own.talks_to_possum)) {
    ready_to_talk = false;
    start_boss_fight();
    return;
  }
  const hero_body* him = hero(w);
  // ready_to_talk stays set on this return, so step() tries again next frame until he stands
  // ready.
  if (him == nullptr || !him->on_ground || (own.waits_for_landing && him->in_landing_pose())) {
    return;
  }
  ready_to_talk = false;
  if (dialog_complete) return;
  dialog_complete = true;
  w.audio.stop_all();
  conversation talk{.dialog_text = std::string(own.talk),
                    .character_1 = "pibbet",
                    .character_2 = "boss" + std::to_string(own.number)};
  if (g.possum_mode) talk.dialog_text = possum_talk, talk.character_1 = "baby6";
  // The boss passes itself as listener: dialog_closed() is what starts the fight after a talk.
  open_dialog(w, std::move(talk), this);
}

bool boss::take_hit(world& w, bool rumbles) {
  hurt = true;
  play_sound(w, "snd_boss_hurt"_sound);
  if (rumbles) thud_rumble(w);
  flash_white = true;
  timers.set(flash_timer, flash_frames);
  // From a health of 1 this gives true.
  return --boss_health <= 0;
}

void boss::reel(world& w) {
  shake_camera(w, hurt_shake);
  play(hurt_look());
  play_sound(w, "snd_big_thud"_sound);
  // A boss without a cry returns an empty id, which is tested before playing.
  if (scream()) play_sound(w, scream());
  thud_rumble(w);
  timers.set(recover_timer, recover_frames);
}

void boss::die(world& w) {
  dead = true;
  hspeed = 0;
  sink_boss_buttons(w);
}

void boss::vanish(world& w) {
  play_sound(w, "snd_big_thud"_sound);
  if (scream()) play_sound(w, scream());
  shake_camera(w, death_shake);
  w.remove(*this);
}

void boss::thud_rumble(world& w) const { rumble_from(w, *this, sided_rumble::big_thud); }

lock_key& boss::leave_key(world& w, const instance& remains, key_entrance entrance,
                          bool measures_down_by_width) {
  const double down = measures_down_by_width ? remains.width() : remains.height();
  // Remains at (100, 200), 128 wide and 96 high, put the key at (148, 232), or at (148, 248) when
  // measured down by the width.
  const point at{remains.x + remains.width() / 2 - key_half, remains.y + down / 2 - key_half};
  lock_key& key = w.create<lock_key>(at, layers::instances);
  // The 39 frames of rest outlast the 36 of the rise, so hovering does not start during the tween.
  if (entrance != key_entrance::bobbing) key.pause_hover(key_rest_frames);
  if (entrance == key_entrance::rising) {
    w.tweens.move_by(key, {0, -key_rise}, key_rise_frames, curve::back_out);
  }
  return key;
}

// Null when the room holds no hero, so callers check before use.
hero_body* boss::hero(world& w) const { return w.first<hero_body>(); }
const hero_body* boss::hero(const world& w) const { return w.first<hero_body>(); }

QUORBEL_OBJECT(boss);

void sink_boss_buttons(world& w) {
  for (boss_button& button : w.all<boss_button>()) button.sink_for_good(w);
}

void hold_boss_buttons(world& w, bool held) {
  for (boss_button& button : w.all<boss_button>()) button.disable = held;
}

}  // namespace quorbel
