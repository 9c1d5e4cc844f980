/*
 * Turns contacts into bounces. The hero comes in through touch and other things through throw_up;
 * both lead to bounce, which sets `springing` and starts the picture and the sound, and step
 * clears the flag on the picture's last frame. A carried_spring keeps a handle to the spring it
 * made and sets it on its carrier again at each follow.
 */
#include "mechanics/spring.h"

#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/hero_body.h"

namespace quorbel {

void springs::describe(kind<springs>& k) { k.sits(anchor::floor).contact(&springs::touch); }

// Taken before the first bounce, because play() changes the look later.
void springs::create(world& /*w*/) { rest_look_ = sprite; }

void springs::step(world& /*w*/) {
  if (!springing || !on_last_frame()) return;
  springing = false;
  play(rest_look_ == sprite_id{} ? type().sprite : rest_look_);
}

void springs::touch(world& w, hero_body& hero) {
  if (hero.exit_animation || globals(w).gameover) return;
  if (const instance* carrier = w.get(crate); carrier != nullptr && carrier->vspeed != 0) return;
  hero.on_ground = false;
  hero.vspeed = -power().speed_for(hero);
  // The hero has his new speed by now: a second contact during a bounce still throws him, but
  // without another sound or a restart of the picture.
  if (springing) return;
  power().begin(w, hero);
  bounce(w, audible::anywhere);
}

void springs::throw_up(world& w, instance& thing, audible where) {
  throw_up(w, thing, power().on_foot, where);
}

void springs::throw_up(world& w, instance& thing, double speed, audible where) {
  if (springing) return;
  thing.vspeed = -speed;
  bounce(w, where);
}

void springs::bounce(world& w, audible where) {
  springing = true;
  play(bounce_look());
  play_launch_sound(w, *this, "snd_spring_boing"_sound, where);
}

// A spring in a look of its own bounces in that look's "_springing" frames, or keeps still in it.
sprite_id springs::bounce_look() const {
  if (rest_look_ == sprite_id{} || rest_look_ == type().sprite) return bounce_sprite();
  const std::string own = info_of(rest_look_).name + "_springing";
  return has_asset(asset_kind::sprite, own) ? sprite_named(own) : rest_look_;
}

QUORBEL_OBJECT(springs);

void spring::describe(kind<spring>& k) { k.sprite("spr_spring"_sprite); }

QUORBEL_OBJECT(spring);

void big_spring::describe(kind<big_spring>& k) {
  k.sprite("spr_big_spring"_sprite);
  k.setting("can_hit_big_boy", &big_spring::can_hit_big_boy);
}

QUORBEL_OBJECT(big_spring);

template <class Spring>
Spring& carried_spring::make(world& w, const instance& carrier) {
  auto& made = w.create<Spring>(carrier.position(), carrier.depth);
  // The handle must be set before follow(), which finds the spring through it and would otherwise
  // return at once.
  spring_ = made;
  follow(w, carrier);
  return made;
}

spring& carried_spring::mount(world& w, const instance& carrier) {
  return make<spring>(w, carrier);
}

big_spring& carried_spring::mount_big(world& w, const instance& carrier) {
  auto& made = make<big_spring>(w, carrier);
  made.can_hit_big_boy = false;
  return made;
}

void carried_spring::follow(world& w, const instance& carrier, point nudge) const {
  springs* carried = get(w);
  if (carried == nullptr) return;
  // A carrier 32 high with its centre at (100, 100) gives a top of (100, 84). A spring 32 wide and
  // 16 high is then placed at (84, 68), half its width to the left and its whole height above.
  const point top = carrier.centre() - point{0, carrier.height() / 2};
  carried->place(top - point{carried->width() / 2, carried->height()} + nudge);
}

springs* carried_spring::get(world& w) const { return w.get(spring_); }

}  // namespace quorbel
