/*
 * Runs a ledge hopper that may begin asleep and can be crushed. Awake, it cycles from bounce() to
 * land() and back through the hop timer; asleep, it snores and looks for the hero on two timers
 * until wake() joins it to that cycle. touch_crate() only marks it as squashed, and step() then
 * carries it down to the ledge, where flatten() starts the last timer, which ends in burst().
 */
#include <utility>

#include "enemies/exclamation.h"
#include "enemies/hopper.h"
#include "frame/sounds.h"
#include "mechanics/crates.h"
#include "stage/effects.h"
#include "stage/hero_body.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Bounces to and fro along a ledge. A sleeper starts when the hero comes near at its own height.
// A falling huge crate is the end of it.
struct freaky_fries : object<freaky_fries, hopper> {
  enum : timer_id { hop_timer, snore_timer, watch_timer, burst_timer };

  static constexpr two_ways idle{"spr_fries_idle_left"_sprite, "spr_fries_idle_right"_sprite};
  static constexpr two_ways in_air{"spr_fries_hop_left"_sprite, "spr_fries_hop_right"_sprite};
  static constexpr sprite_id asleep = "spr_fries_sleep"_sprite;
  static constexpr sprite_id flat = "spr_fries_squashed"_sprite;
  static constexpr double hop_speed = units(30);
  static constexpr double hard_vigour = 1.2;
  static constexpr double startled_speed = units(20);
  static constexpr int floor_probe = 2;
  static constexpr int wall_probe = 8;
  static constexpr double rest_frames = 6;
  static constexpr double snore_period = 42;
  static constexpr double snore_offset = 12;
  static constexpr int snore_depth = -4;
  static constexpr double watch_period = 6;
  static constexpr double waking_gap = 140;
  static constexpr double sign_rise = 44;
  static constexpr double sign_frames = 17;
  static constexpr double startled_frames = 48;
  static constexpr double flat_frames = 24;
  static constexpr double burst_reach = 32;

  static void describe(kind<freaky_fries>& k) {
    k.sprite(idle.right).setting("sleeping", &freaky_fries::sleeping);
    k.contact(&freaky_fries::touch_crate);
  }

  void create(world& w) override {
    hopper::create(w);
    if (!sleeping) return bounce(w);
    sprite = asleep;
    left = true;
    timers.set(snore_timer, snore_period);
    timers.set(watch_timer, watch_period);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case hop_timer: return bounce(w);
      case snore_timer: return sleep_on(w);
      case watch_timer: return watch(w);
      default: return burst(w);
    }
  }

  void step(world& w) override {
    // The first step counts as footed whatever lies below, and the ledge is not probed until the
    // second.
    const bool footing = std::exchange(just_placed, false) || finds_ground(w);
    // on_ground still holds the previous step's footing here; lands() updates it further down.
    if (!on_ground) gravity{}.light_in(w, theme::sea).light_in(w, theme::space).act_on(*this);
    if (squashed) flatten(w);
    if (lands(footing)) land(w);
    turn_at_end_of_ledge(w, floor_probe, wall_probe);
    if (in_air.has(sprite)) hold_last_frame();
    if (lost_outside_room(w, *this, /*falls=*/true)) w.remove(*this);
  }

  // A fast hop can graze a wall, which is no place to land.
  bool finds_ground(const world& w) const {
    const box edges = bounds();
    // Looks where the feet will be after this step. With feet at 190, a fall of 10.5 and a start
    // of 200, the level is 190 + 1 + 11 = 202, which is below the start and so worth probing. On
    // the way up the level stays above the start and nothing counts as ground.
    const int level = edges.bottom + 1 + round_up(vspeed);
    return level > start_bbox_bottom &&
           (w.solid_at(edges.left, level) || w.solid_at(edges.right, level));
  }

  void bounce(const world& w) {
    const double vigour = hard_factor(w, hard_vigour);
    if (!squashed) hop(in_air(left), hop_speed * vigour, stride * vigour);
  }

  void land(world& w) {
    // The probe looks ahead, so at this moment the body may not be level with its start yet.
    y = start_y;
    play_sound_if_on_screen(w, *this, "snd_thud"_sound);
    play(idle(left));
    timers.set(hop_timer, rest_frames);
  }

  void sleep_on(world& w) {
    // Waking changes the picture, so a snore still pending ends here and is not renewed.
    if (sprite != asleep) return;
    w.create<snooze_z>({centre().x - snore_offset, y}, snore_depth);
    // Flips with each puff, so the sound comes with the first, the third and so on.
    snore = !snore;
    if (snore) play_sound_if_on_screen(w, *this, "snd_snore"_sound);
    timers.set(snore_timer, snore_period);
  }

  void watch(world& w) {
    const auto* hero = w.first<hero_body>();
    // The hero's own y has to lie between this enemy's top and its bottom, besides being near.
    if (hero != nullptr && gap_to(*hero) < waking_gap && hero->y > y && hero->y < y + height()) {
      return wake(w, *hero);
    }
    timers.set(watch_timer, watch_period);
  }

  void wake(world& w, const hero_body& hero) {
    left = hero.x <= x;
    exclaim(w, *this, left, sign_rise, sign_frames);
    play_sound(w, "snd_boss_voice_e_high"_sound);
    hop(idle(left), startled_speed, 0);
    // land() sets the same timer, so a landing before this wait is over replaces it with the
    // shorter rest.
    timers.set(hop_timer, startled_frames);
    w.remove_all<snooze_z>();
  }

  void touch_crate(world& /*w*/, huge_crate& crate) {
    // Only a crate on its way down crushes; one that rests or rises is harmless.
    if (squashed || crate.vspeed <= 0) return;
    squashed = true;
    hspeed = 0;
    // Taking the crate's speed makes it go down together with the crate.
    vspeed = crate.vspeed;
    // Otherwise a sleeper could still wake and hop after being crushed.
    timers.cancel(watch_timer);
  }

  void flatten(world& w) {
    if (y > start_y) {
      y = start_y;
      vspeed = 0;
    }
    // Called in every step once squashed. It waits for a footing, and the test of the picture
    // keeps the burst timer from being restarted.
    if (!on_ground || sprite == flat) return;
    sprite = flat;
    depth = layers::effects;
    play_sound(w, "snd_crumble"_sound);
    timers.set(burst_timer, flat_frames);
  }

  void burst(world& w) {
    play_sound(w, "snd_splat"_sound);
    puff_burst(w, centre(), burst_reach, {});
    w.remove(*this);
  }

  bool sleeping = false;
  bool just_placed = true;
  bool snore = false;
  bool squashed = false;
};
QUORBEL_OBJECT(freaky_fries);

}  // namespace quorbel
