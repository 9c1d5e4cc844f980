/*
 * Animates the figures of the boot intro. The babies alternate between two states: in the air,
 * gravity pulls them down until they reach ground_y, and there a crouch sets the timer whose end
 * throws them up again. Whoever makes a baby has to fill in its number, last and ground_y.
 */
#include "frame/intro_figures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/catalogue.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"

namespace quorbel {
namespace {

constexpr sprite_id fading_logo = "spr_maker_logo_fade"_sprite;

constexpr double walk_speed = units(19);
constexpr point hop_speed{units(28), -units(30)};
constexpr double gravity = acceleration(2);
constexpr double gravity_speed = units(48);
constexpr int crouch_frames = 12;
constexpr double earshot = 1000;

}  // namespace

void vmr_logo::describe(kind<vmr_logo>& k) { k.sprite("spr_maker_logo"_sprite); }

void vmr_logo::fade() { play(fading_logo); }

void vmr_logo::step(world& w) {
  if (sprite == fading_logo && on_last_frame()) w.remove(*this);
}

void intro_logo_mask::describe(kind<intro_logo_mask>& k) { k.sprite("spr_intro_logo_mask"_sprite); }

void intro_pq_pibbet::describe(kind<intro_pq_pibbet>& k) { k.sprite("spr_intro_pq_pibbet"_sprite); }

void intro_pq_pibbet::create(world& /*w*/) { hspeed = walk_speed; }

// Number 3 with the suffix "b" gives spr_intro_pq_baby3b, the crouching picture.
sprite_id intro_pq_baby::picture(std::string_view suffix) const {
  return sprite_named(("spr_intro_pq_baby" + std::to_string(number)).append(suffix));
}

void intro_pq_baby::create(world& /*w*/) { sprite = picture(""); }

void intro_pq_baby::step(world& w) {
  if (y < ground_y) {
    vspeed = std::min(vspeed + gravity, gravity_speed);
  } else if (!bouncing) {
    crouch();
  }
  if (auto* hedge = last ? w.first<intro_logo_mask>() : nullptr) {
    // Taking the larger x means that the baby can push the hedge only to the right.
    hedge->x = std::max(hedge->x, centre().x);
  }
}

void intro_pq_baby::crouch() {
  bouncing = true;
  play(picture("b"));
  halt();
  y = ground_y;
  timers.set(take_off, crouch_frames);
}

void intro_pq_baby::on_timer(world& w, timer_id /*timer*/) {
  bouncing = false;
  play(picture(""));
  // Two pixels clear of the ground, so that the next step finds the baby in the air and does not
  // make it crouch again at once.
  y = ground_y - 2;
  hspeed = hop_speed.x;
  vspeed = hop_speed.y;
  sound_bounce(w);
}

// Loudest in the middle of the view.
void intro_pq_baby::sound_bounce(world& w) const {
  const rect view = globals(w).screen();
  if (globals(w).sound_disabled || x >= view.right() - width()) return;
  // A baby 250 pixels from the middle gives 1 - 250 / 1000, a gain of 0.75.
  w.audio.set_gain("snd_bounce"_sound, 1 - std::abs(centre().x - view.centre().x) / earshot);
  play_sound(w, "snd_bounce"_sound);
}

QUORBEL_OBJECT(vmr_logo);
QUORBEL_OBJECT(intro_logo_mask);
QUORBEL_OBJECT(intro_pq_pibbet);
QUORBEL_OBJECT(intro_pq_baby);

}  // namespace quorbel
