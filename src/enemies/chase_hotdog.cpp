/*
 * Runs a chase under water. A hot dog hovers where it was put until the hero touches a trigger,
 * which calls `give_chase` on those in the room. From then on its timer turns it towards him at
 * intervals, while its step stops it at walls and blockers and the helper objects push it upwards.
 * Meeting a daikon_left ends it, and a separate blinking body takes its place.
 */
#include "enemies/daikon.h"
#include "enemies/swimming_enemy.h"
#include "frame/sounds.h"
#include "mechanics/spare_settings.h"
#include "stage/decor.h"
#include "stage/hero_body.h"
#include "stage/hovering.h"

namespace quorbel {

// An unseen current that lifts a swimming hot dog over an obstacle.
struct hotdog_helper_up : object<hotdog_helper_up> {
  static void describe(kind<hotdog_helper_up>& k) { k.area(tile_size, tile_size); }
};
QUORBEL_OBJECT(hotdog_helper_up);

// Hops, sinks out of the view, and blinks as it goes.
struct chase_hotdog_dead : object<chase_hotdog_dead, decor> {
  enum : timer_id { blink_timer };

  static constexpr gravity fall{.cap = units(22)};
  static constexpr double hop_speed = units(10);
  static constexpr double steady_frames = 36;
  static constexpr double blink_frames = 3;

  static void describe(kind<chase_hotdog_dead>& k) { k.sprite("spr_chase_hotdog_dead"_sprite); }

  void create(world& /*w*/) override {
    vspeed = -hop_speed;
    // It stays visible for 36 frames, then toggles every 3, so a full blink takes 6.
    timers.set(blink_timer, steady_frames);
  }

  void on_timer(world& /*w*/, timer_id /*timer*/) override {
    visible = !visible;
    timers.set(blink_timer, blink_frames);
  }

  void step(world& w) override {
    fall.act_on(*this);
    if (below_view(w, *this)) w.remove(*this);
  }
};
QUORBEL_OBJECT(chase_hotdog_dead);

// Treads water until a trigger is touched, then swims after the hero for good.
struct chase_hotdog : hovering<chase_hotdog, swimming_enemy> {
  // The numbering goes on from the timers of the base, and `on_timer` hands those back to it, so
  // the two sets must not overlap.
  enum : timer_id { aim_timer = first_free_timer };

  static constexpr two_ways strokes{"spr_chase_hotdog_left_swim"_sprite,
                                    "spr_chase_hotdog_right_swim"_sprite};
  static constexpr double bob_height = 12;
  static constexpr double aim_period = 18;
  static constexpr double swim_speed = units(16);
  static constexpr double nudge = units(0.5);
  static constexpr double steep_enough = units(6);
  static constexpr double lift_speed = units(20);
  static constexpr int clearance = 10;

  static void describe(kind<chase_hotdog>& k) {
    k.sprite("spr_chase_hotdog"_sprite);
    k.contact(&chase_hotdog::touch_lift).contact(&chase_hotdog::touch_daikon);
  }

  void create(world& w) override {
    hovering::create(w);
    hover_distance = bob_height;
    timers.set(aim_timer, aim_period);
  }

  // The timer is set again even when there is no chase or no hero, since otherwise the aiming
  // would stop for good. As it runs from creation, the first aim comes up to 18 frames after the
  // trigger.
  void on_timer(world& w, timer_id timer) override {
    if (timer != aim_timer) return hovering::on_timer(w, timer);
    if (const auto* hero = w.first<hero_body>(); chase && hero != nullptr) aim_at(*hero);
    timers.set(aim_timer, aim_period);
  }

  void step(world& w) override {
    glance_off_floor_and_ceiling(w, clearance, clearance);
    glance_off_sides(w);
    // Only the sideways speed is dropped, so it can still slide up or down along the obstacle
    // until the next aim sets both speeds afresh.
    if (w.overlaps<walls>(*this, hspeed) || w.overlaps<chase_hotdog_blocker>(*this, hspeed)) {
      hspeed = 0;
    }
  }

  void give_chase() {
    chase = true;
    hover_movement = false;
  }

  // Swims at 16 units straight at him, then adds half a unit up or down if the course is too flat.
  // With the hero below, a vspeed of 3 units becomes 3.5, while one of 8 stays. The nudge does not
  // build up, because `set_motion` replaces both speeds at each aim.
  void aim_at(const hero_body& hero) {
    frame = 0;
    set_motion(swim_speed, direction_of(hero.position() - position()));
    const int down = sign(hero.y - y);
    if (down * vspeed < steep_enough) vspeed += down * nudge;
    face_heading(strokes);
  }

  // This replaces the vertical speed and leaves the sideways one, so it rises while still heading
  // on.
  void touch_lift(world& /*w*/, hotdog_helper_up& /*lift*/) { vspeed = -lift_speed; }

  void touch_daikon(world& w, daikon_left& /*giant*/) {
    w.create<chase_hotdog_dead>(position(), depth);
    play_sound(w, "snd_boss_hurt"_sound);
    w.remove(*this);
  }

  bool chase = false;
};
QUORBEL_OBJECT(chase_hotdog);

// Sets every swimming hot dog in the room on the hero.
struct chase_hotdog_trigger : object<chase_hotdog_trigger>, spare_settings {
  static void describe(kind<chase_hotdog_trigger>& k) {
    k.area(tile_size, tile_size).contact(&chase_hotdog_trigger::touch);
    spare_number(k, "object_target", 0, 999);
  }

  // Only hot dogs that exist at this moment are roused. The trigger then goes, so one created
  // later would not hear of it.
  void touch(world& w, hero_body& /*hero*/) {
    for (chase_hotdog& each : w.all<chase_hotdog>()) each.give_chase();
    w.remove(*this);
  }
};
QUORBEL_OBJECT(chase_hotdog_trigger);

}  // namespace quorbel
