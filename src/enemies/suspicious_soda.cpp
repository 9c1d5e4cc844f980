/*
 * Runs a walking, standing or floating can that explodes into four shards. step() walks and
 * watches for the hero until the ambush springs. light_fuse() then sets detonate, which ends both,
 * and timers lead through swell() to explode(). A separate repeating timer makes the fizz puffs.
 * The shards bounce for a second and then burst as projectiles.
 */
#include "enemies/bouncing_gib.h"
#include "enemies/ledge_walker.h"
#include "enemies/projectile.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/hovering.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {

// A shard of the can. It skips over the ground for a second, then bursts where it next lands.
struct soda_bits : object<soda_bits, projectile> {
  enum : timer_id { bouncing_timer };

  static constexpr sound_id clink = "snd_metal_bounce"_sound;

  static void describe(kind<soda_bits>& k) { k.sprite("spr_soda_bits1"_sprite); }

  void create(world& w) override {
    fall = debris_gravity(w.luck);
    timers.set(bouncing_timer, seconds(1));
  }

  void step(world& w) override {
    // For the first second a landing only sets a new bounce speed; after that it bursts the shard.
    // Ground ahead bursts it at any time.
    if (ground_under(w, *this)) {
      if (!timers.running(bouncing_timer)) return burst_projectile(w);
      vspeed = debris_bounce(w.luck);
      play_sound(w, clink);
    }
    if (ground_ahead(w, *this)) return burst_projectile(w);
    fall.act_on(*this);
  }

  void show_burst(world& w) const override {
    scatter_crumbs(w, *this);
    play_sound(w, clink);
  }

  gravity fall;
};
QUORBEL_OBJECT(soda_bits);

// Walks, stands or floats until the hero comes near, then fizzes and blows up.
struct suspicious_soda : hovering<suspicious_soda, ledge_walker> {
  // Numbered on from the base's timers, whose ticks on_timer() hands back to hovering.
  enum : timer_id { fuse_timer = first_free_timer, blast_timer, fizz_timer };

  static constexpr two_ways walk{"spr_soda_left"_sprite, "spr_soda_right"_sprite};
  static constexpr two_ways idle{"spr_soda_left_idle"_sprite, "spr_soda_right_idle"_sprite};
  static constexpr two_ways fizzing{"spr_soda_left_detonate"_sprite,
                                    "spr_soda_right_detonate"_sprite};
  static constexpr double hard_pace = 2;
  static constexpr double hard_fuse = 0.5;
  static constexpr double fuse_distance = 100;
  static constexpr double floater_fuse_distance = 150;
  static constexpr double floater_bob = 12;
  static constexpr int most_spin = 50;
  static constexpr double fuse_frames = 48;
  static constexpr double swell_frames = 6;
  static constexpr double fizz_period = 6;
  static constexpr double fizz_reach = 16;
  static constexpr double blast_shake = 0.8;
  static constexpr point bits_offset{-8, -4};
  static constexpr double bits_speed = units(30);
  static constexpr point middle_of_can{18, 31};

  static void describe(kind<suspicious_soda>& k) {
    k.sprite(walk.left);
    k.setting("left_idle", &suspicious_soda::left_idle);
    k.setting("right_idle", &suspicious_soda::right_idle);
    k.setting("floater", &suspicious_soda::floater);
  }

  void create(world& w) override {
    // Must precede the base create(), because ledge_walker picks its first picture from face_left.
    // If both idle settings are on, left wins.
    if (stands()) face_left = left_idle;
    hovering::create(w);
    walk_speed *= hard_factor(w, hard_pace);
    hover_movement = floater;
    hover_distance = floater_bob;
    mask_turns = false;
    if (floater) turning_speed = w.whimsy.between(-most_spin, most_spin);
    timers.set(fizz_timer, fizz_period);
  }

  void step(world& w) override {
    angle += turning_speed * spin_scale;
    // Spin goes on after the fuse is lit; walking and watching do not.
    if (detonate) return;
    if (!stands()) ledge_walker::step(w);
    if (fuse.sprung(w, *this, floater ? floater_fuse_distance : fuse_distance)) light_fuse(w);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case fuse_timer: return swell(w);
      case blast_timer: return explode(w);
      case fizz_timer: return fizz(w);
      default: return hovering::on_timer(w, timer);
    }
  }

  void draw(const world& /*w*/, canvas& c) const override {
    // Keeps the middle of the can fixed as it spins. At angle 0 the offsets cancel; at 180 the
    // picture's corner moves by (36, 62), which leaves the middle at (18, 31) from position().
    c.sprite(sprite, frame, position() + middle_of_can - rotated(middle_of_can, angle), own_look());
  }

  bool stands() const { return left_idle || right_idle; }
  two_ways walking() const override { return stands() ? idle : walk; }

  void light_fuse(world& w) {
    detonate = true;
    play_sound(w, "snd_fizz"_sound);
    // step() no longer sets the speed once detonate is true, so the zero lasts.
    hspeed = 0;
    sprite = fizzing(face_left);
    // 48 frames, or 24 with the hard factor of 0.5.
    timers.set(fuse_timer, fuse_frames * hard_factor(w, hard_fuse));
  }

  // Every other tick brings one more puff.
  void fizz(world& w) {
    // Renewed even before the fuse is lit, so the fizz can start within one period.
    timers.set(fizz_timer, fizz_period);
    if (!detonate) return;
    const point spout{centre().x, floater ? centre().y - puff::half_size : y};
    // The count rises only after ignition: the first four ticks send 0, 1, 1 and 2 puffs.
    for (int puffs = ++fizz_ticks / 2; puffs > 0; --puffs) {
      const point from = spout - point{w.whimsy.real(0, fizz_reach), 0};
      send_puff(w, from, {0, -w.whimsy.real(fizz_reach, 2 * fizz_reach)},
                {"spr_puff_dirt"_sprite, depth + 1});
    }
  }

  void swell(world& w) {
    w.audio.stop("snd_fizz"_sound);
    play("spr_soda_explode"_sprite);
    timers.set(blast_timer, swell_frames);
  }

  void explode(world& w) {
    play_sound(w, "snd_explode"_sound);
    shake_camera(w, blast_shake);
    rumble_from(w, *this, sided_rumble::explode);
    explode_at(w, *this);
    throw_bit(w, "spr_soda_bits1"_sprite, {-1, -1});
    throw_bit(w, "spr_soda_bits2"_sprite, {1, -1});
    throw_bit(w, "spr_soda_bits3"_sprite, {-1, 1});
    throw_bit(w, "spr_soda_bits4"_sprite, {1, 1});
    // Last, since the blast and the shards take their place from the can.
    w.remove(*this);
  }

  void throw_bit(world& w, sprite_id shard, point way) const {
    auto& bit = w.create<soda_bits>(position() + bits_offset, depth);
    // create() has already run with the default picture; each shard then gets its own, and a
    // diagonal speed of 30 units on both axes.
    bit.sprite = shard;
    bit.hspeed = way.x * bits_speed;
    bit.vspeed = way.y * bits_speed;
  }

  bool left_idle = false;
  bool right_idle = false;
  bool floater = false;

  ambush fuse;
  bool detonate = false;
  int fizz_ticks = 0;
  int turning_speed = 0;
};
QUORBEL_OBJECT(suspicious_soda);

}  // namespace quorbel
