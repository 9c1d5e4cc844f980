#include <cmath>

#include "bosses/boss2.h"
#include "frame/sounds.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr sprite_id settling_look = "spr_boss2_dead_start"_sprite;
constexpr sprite_id flat_look = "spr_boss2_dead"_sprite;
constexpr sprite_id springing_look = "spr_boss2_dead_springing"_sprite;

}  // namespace

void boss2_dead::describe(kind<boss2_dead>& k) {
  k.sprite(settling_look);
  k.contact(&boss2_dead::touch_hero);
}

void boss2_dead::create(world& /*w*/) { timers.set(key_timer, key_frames); }

void boss2_dead::on_timer(world& w, timer_id timer) {
  if (timer == key_timer) {
    boss::leave_key(w, *this, key_entrance::rising);
  } else {
    play(flat_look);
    spring_under_way = false;
  }
}

void boss2_dead::step(world& /*w*/) {
  if ((sprite == settling_look || sprite == springing_look) && on_last_frame()) play(flat_look);
}

// Only its middle throws him: nearer its ends he stands on it, and its sides stop him. He is held
// in every frame of the touch, and thrown once in a spring.
void boss2_dead::touch_hero(world& w, hero_body& hero) {
  if (std::abs(hero.x - (x + width() / 2)) >= spring_reach) return;
  hero.vspeed = 0;
  if (spring_under_way) return;
  spring_under_way = true;
  hero.vspeed = -units(throw_speed);
  hero.springing = true;
  hero.can_double_jump = true;
  play(springing_look);
  play_sound(w, "snd_bounce"_sound);
  play_rumble(w, rumble::spring);
  timers.set(spring_timer, spring_frames);
}

QUORBEL_OBJECT(boss2_dead);

}  // namespace quorbel
