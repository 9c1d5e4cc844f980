// The goal that is a lost hat: touched, it spins through the air onto its owner's head.

#include "hero/hat_goal.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "hero/pibbet.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr int gone_check_frames = 6;
constexpr int frames_before_thanks = 30;
constexpr double walk_off_speed = units(40);

constexpr const char* thanks =
    "My HAT! I have been out all morning with my seeds showing.|"
    "It was just over there. You could see it from here.|"
    "A gentleman does not run after his hat. He waits until it is sorry.|"
    "And is it sorry?|"
    "We shall talk about it at home. Good day. You have been very nearly a delight.";

}  // namespace

void grumblebun_done::describe(kind<grumblebun_done>& k) { k.sprite("spr_grumblebun_done"_sprite); }

void grumblebun_done::create(world& /*w*/) { timers.set(gone_timer, gone_check_frames); }

void grumblebun_done::on_timer(world& w, timer_id timer) {
  // The base serves its own timers first; the ids here begin at first_own_timer so that they do
  // not clash with them.
  bouncer::on_timer(w, timer);
  if (timer == talk_timer) {
    globals(w).possum_mode ? dialog_closed(w) : open_dialog(w, {thanks, "boss1", "pibbet"}, this);
  } else if (timer == gone_timer && leaving() && x < globals(w).camerax - width()) {
    for (hero_body& hero : w.all<hero_body>()) hero.finish_stage(w);
  } else if (timer == gone_timer) {
    timers.set(gone_timer, gone_check_frames);
  }
}

void grumblebun_done::step(world& w) {
  if (leaving()) steps_.keep_pace(w, *this);
}

void grumblebun_done::put_on_hat() {
  sprite = "spr_grumblebun_idle_hat"_sprite;
  timers.set(talk_timer, frames_before_thanks);
}

void grumblebun_done::dialog_closed(world& /*w*/) {
  play("spr_grumblebun_left_hat"_sprite);
  // The negative speed is itself the sign that he is leaving: it starts the footfalls in step and
  // lets the gone check succeed.
  hspeed = -walk_off_speed;
}

QUORBEL_OBJECT(grumblebun_done);

// The unseen point that the hat follows.
struct grumblebun_hat_target : object<grumblebun_hat_target> {};
QUORBEL_OBJECT(grumblebun_hat_target);

// The unseen partner of a hero who dances alone.
struct dummy_baby : object<dummy_baby> {};
QUORBEL_OBJECT(dummy_baby);

// Flies in two independent parts. A tween moves the unseen target to the owner's head, and the hat
// copies its x, while the hat's height comes from its own toss and fall. The touch starts both,
// the drop timer turns gravity on after 6 frames, and the land timer hands the hat over after 72,
// when the tween ends too.
struct grumblebun_hat : object<grumblebun_hat> {
  static constexpr double toss_speed = units(50);
  static constexpr double gravity = 0.3;
  static constexpr double spin = -720;
  static constexpr int spin_frames = 30;
  static constexpr int drop_frames = 6;
  static constexpr int flight_frames = 72;
  static constexpr double head_room = 4;
  static constexpr double partner_distance = 64;
  static constexpr double star_reach = 32;

  enum : timer_id { land_timer, drop_timer };

  static void describe(kind<grumblebun_hat>& k) {
    k.sprite("spr_grumblebun_hat"_sprite).sits(anchor::floor).contact(&grumblebun_hat::touch);
  }

  void create(world& w) override { hat_x = w.create<grumblebun_hat_target>(position(), depth); }
  void on_removed(world& w) override { w.remove(hat_x); }

  // Without its owner in the room it is only a hat.
  void touch(world& w, pibbet& hero) {
    auto* owner = w.first<grumblebun_done>();
    // reach_goal sets exiting, so a second touch during the flight ends here and cannot toss the
    // hat again.
    if (owner == nullptr || hero.exiting || hero.dead) return;
    owner->depth = depth - 1;
    play_sound(w, "snd_bounce"_sound);
    vspeed = -toss_speed;
    w.tweens.turn_to(*this, spin, spin_frames, curve::cubic_in_out);
    w.tweens.move_to(*w.get(hat_x), {owner->x, owner->bounds().top - head_room}, flight_frames,
                     curve::quad_in_out);
    timers.set(drop_timer, drop_frames);
    timers.set(land_timer, flight_frames);
    // His own x is the spot, so he has no way to walk and arrives when he is back on the ground.
    hero.reach_goal(w, hero.x, {owner->x + owner->width() / 2 - partner_distance, owner->y});
  }

  void step(world& w) override {
    const instance& target = *w.get(hat_x);
    x = target.x;
    // y grows downward, so a smaller y is above the target. There the hat gains 0.3 a frame, at
    // most 19.8 over the 66 frames left after the drop; once it sinks past the target it is
    // stopped and held level with it.
    if (go && y < target.y) {
      vspeed += gravity;
    } else if (go && y > target.y) {
      vspeed = 0;
      y = target.y;
    }
  }

  void on_timer(world& w, timer_id timer) override {
    timer == drop_timer ? grumblebun_hat_drop(w) : grumblebun_hat_land(w);
  }

  void grumblebun_hat_drop(world& w) {
    go = true;
    for (pibbet& hero : w.all<pibbet>()) {
      // Until he has this partner, walk_to_goal finds no goal and cannot let him arrive. It stands
      // 64 to his left, so arrive turns him to the left.
      hero.goal.goal_instance =
          w.create<dummy_baby>({hero.x - partner_distance, hero.y}, hero.depth);
    }
  }

  void grumblebun_hat_land(world& w) {
    play_rumble(w, rumble::star);
    play_sound(w, "snd_star_get"_sound);
    w.create<white_flash>({}, layers::front_top);
    puff_burst(w, position(), star_reach, {"spr_puff_star"_sprite});
    for (grumblebun_done& owner : w.all<grumblebun_done>()) owner.put_on_hat();
    // on_removed takes the unseen target away together with the hat.
    w.remove(*this);
  }

  handle<instance> hat_x;
  bool go = false;  // its target pulls it down
};
QUORBEL_OBJECT(grumblebun_hat);

}  // namespace quorbel
