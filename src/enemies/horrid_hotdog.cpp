/*
 * Makes a stationary enemy that fires bouncing sausages at a regular beat. The beat timer only
 * starts the jump; from there step() moves on whenever a picture reaches its last frame, from jump
 * to shot, where the sausage is made, and from shot to rest. The sausage then looks after itself,
 * bouncing on what is below and bursting on what is ahead.
 */
#include "enemies/projectile.h"
#include "frame/globals.h"
#include "mechanics/danger_doors.h"
#include "mechanics/mushroom.h"
#include "stage/feedback.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Bounces along on whatever is under it, until it runs into something from the side.
struct hotdog_sausage : object<hotdog_sausage, projectile> {
  static constexpr two_ways flying{"spr_hotdog_sausage_left"_sprite,
                                   "spr_hotdog_sausage_right"_sprite};
  static constexpr gravity space_gravity{acceleration(1), units(24)};
  static constexpr double bounce_speed = units(60);
  static constexpr double mushroom_speed = units(100);

  static void describe(kind<hotdog_sausage>& k) {
    k.sprite(flying.left).contact(&hotdog_sausage::touch_mushroom);
  }

  void step(world& w) override {
    if (ground_under(w, *this)) {
      bounce(w);
      if (on_screen(w, *this)) rumble_from(w, *this, sided_rumble::small_thud);
    }
    // Walls and platforms are probed one step of vertical travel ahead, apart from the ground test
    // above.
    if (meets_object(w, 0, vspeed)) bounce(w);
    if (ground_ahead(w, *this) || meets_object(w, hspeed, 0) ||
        w.overlaps<danger_door>(*this, hspeed)) {
      // Names the base because this type's own override is empty.
      return projectile::burst_projectile(w);
    }
    (globals(w).stage_type == theme::space ? space_gravity : gravity{}).act_on(*this);
  }

  // Nothing bursts it from outside.
  void burst_projectile(world& /*w*/) override {}

  // Crates are platforms too.
  bool meets_object(const world& w, double dx, double dy) const {
    return w.overlaps<walls>(*this, dx, dy) || w.overlaps<platforms>(*this, dx, dy);
  }

  void bounce(world& w) {
    vspeed = -bounce_speed;
    play_sound_if_on_screen(w, *this, "snd_bounce"_sound);
  }

  void touch_mushroom(world& w, upward_mushrooms& mushroom) {
    mushroom.throw_up(w, *this, mushroom_speed, audible::on_screen);
  }
};
QUORBEL_OBJECT(hotdog_sausage);

// Stays put, and on a steady beat jumps and fires its sausage to one side.
struct horrid_hotdog : object<horrid_hotdog, hazards> {
  enum : timer_id { beat_timer, sound_timer };

  static constexpr sprite_id resting = "spr_hotdog_normal"_sprite;
  static constexpr two_ways jumping{"spr_hotdog_jump_left"_sprite, "spr_hotdog_jump_right"_sprite};
  static constexpr two_ways shooting{"spr_hotdog_shoot_left"_sprite,
                                     "spr_hotdog_shoot_right"_sprite};
  static constexpr point shot{units(16), units(-30)};
  static constexpr double inset = 2;
  static constexpr double hard_frequency = 0.5;
  static constexpr double frames_to_sound = 6;

  static void describe(kind<horrid_hotdog>& k) {
    k.sprite(resting).sits(anchor::floor);
    k.setting("frequency", &horrid_hotdog::frequency, 0.1, 60);
    k.setting("left", &horrid_hotdog::left);
    k.setting("delay", &horrid_hotdog::delay, 0, 60);
  }

  // The first shot comes almost at once: for this one wait, `frequency` counts frames.
  void create(world& w) override {
    // On hard the default of 4 becomes 2, which shortens the first wait as well as the later ones.
    if (!today_has(w, quirk::steady_hotdogs_and_timers))
      frequency *= hard_factor(w, hard_frequency);
    timers.set(beat_timer, frequency + seconds(delay));
  }

  void on_timer(world& w, timer_id timer) override {
    // Leaves early, so that the sound does not restart the beat.
    if (timer == sound_timer) return play_sound(w, "snd_shoot_sausage"_sound);
    // Renewed before the test below, so a beat that finds him still busy is skipped without
    // shifting the ones after it.
    timers.set(beat_timer, seconds(frequency));
    if (sprite != resting) return;
    // The sound is booked at the start of the jump, apart from the making of the sausage in
    // step().
    if (on_screen(w, *this)) timers.set(sound_timer, frames_to_sound);
    play(jumping(left));
  }

  void step(world& w) override {
    if (sprite == resting || !on_last_frame()) return;
    // Has to come before the firing, or the end of the shooting picture would fire a second
    // sausage.
    if (shooting.has(sprite)) return play(resting);
    play(shooting(left));
    auto& sausage = w.create<hotdog_sausage>(position() + point{inset, inset}, depth - 1);
    // Lines up the right edges, which takes the width of a sausage that already exists. With x at
    // 100, a width of 64 and a sausage 30 wide, it goes to 100 + 64 - 2 - 30 = 132.
    if (!left) sausage.x = x + width() - inset - sausage.width();
    sausage.sprite = hotdog_sausage::flying(left);
    sausage.hspeed = toward(left, shot.x);
    sausage.vspeed = shot.y;
  }

  double frequency = 4;  // seconds
  bool left = true;
  double delay = 0;  // seconds
};
QUORBEL_OBJECT(horrid_hotdog);

}  // namespace quorbel
