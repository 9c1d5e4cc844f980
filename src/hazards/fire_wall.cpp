// Walls of fire: the big one that rises and the side one that sweeps in from the left. Each is a
// front, a band of smoke ahead of it and a fill behind, held together only by having the same path.

#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "hazards/din.h"
#include "hazards/tiled.h"
#include "mechanics/path_mover.h"
#include "mechanics/spare_settings.h"
#include "stage/families.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

struct wall_design {
  double hard_factor;
  int count_digits;
  int breadth;          // across its way
  property smoke_axis;  // along it
};

constexpr wall_design big{0.9, 2, 480, property::yscale};
constexpr wall_design side_on{0.8, 3, 640, property::xscale};

// The smoke lies behind the flames, and behind the hero, who must be seen however close the fire
// comes. It rises from behind the ground, too.
constexpr int smoke_depth = layers::instances + 1;

// A fill reaches this far into its front, so that no line shows between them.
constexpr int seam = 2;

template <class T, const wall_design& Design, class Parent>
struct fire_piece : travelling<T, Parent>, spare_settings {
  static void describe_piece(kind<T>& k, sprite_id look, int depth = layers::front_top) {
    k.sprite(look).depth(depth);
    path_mover::path_settings(k, Design.count_digits);
    spare_remote_settings(k);
  }

  path_style travel_style(const world& /*w*/) const override {
    return {.hard_factor = Design.hard_factor, .thud_rumbles = true};
  }
};

// It crackles, the louder the nearer the hero is.
template <class T, const wall_design& Design>
struct fire_front : fire_piece<T, Design, hazards> {
  using piece = fire_piece<T, Design, hazards>;

  enum : timer_id { gain_timer = path_mover::first_free_timer };

  void create(world& w) override {
    piece::create(w);
    loop_sound(w, "snd_fire"_sound);
    this->timers.set(gain_timer, din_interval);
  }

  void on_timer(world& w, timer_id timer) override {
    piece::on_timer(w, timer);
    if (timer != gain_timer) return;
    if (const auto* hero = w.first<hero_body>()) set_din(w, "snd_fire"_sound, this->gap_to(*hero));
    this->timers.set(gain_timer, din_interval);
  }
};

// Harmless. It shrinks and swells by turns.
template <class T, const wall_design& Design>
struct fire_smoke : fire_piece<T, Design, instance> {
  using piece = fire_piece<T, Design, instance>;

  static constexpr double opacity = 0.8;
  static constexpr double shrunk_scale = 0.8;
  static constexpr double pulse_interval = 30;
  static constexpr double pulse_frames = 27;

  enum : timer_id { pulse_timer = path_mover::first_free_timer };

  void create(world& w) override {
    piece::create(w);
    this->alpha = opacity;
    this->xscale = this->yscale = 1;
    this->timers.set(pulse_timer, pulse_interval);
  }

  void on_timer(world& w, timer_id timer) override {
    piece::on_timer(w, timer);
    if (timer != pulse_timer) return;
    w.tweens.start(*this, Design.smoke_axis, shrunk ? shrunk_scale : 1, shrunk ? 1 : shrunk_scale,
                   pulse_frames, curve::quad_in_out);
    shrunk = !shrunk;
    this->timers.set(pulse_timer, pulse_interval);
  }

  bool shrunk = false;
};

// A tile deeper than the screen, so that its far side is never seen.
template <class T, const wall_design& Design>
struct fire_fill : fire_piece<T, Design, hazards> {
  static void describe(kind<T>& k) { fire_fill::describe_piece(k, "spr_fire_fill"_sprite); }

  void draw(const world& /*w*/, canvas& c) const override {
    const rect area = masked_area(*this);
    c.clip(area);
    draw_tiled(c, area, this->sprite, this->sprite, this->frame);
    c.unclip();
  }
};

struct big_fire : fire_front<big_fire, big> {
  static void describe(kind<big_fire>& k) { describe_piece(k, "spr_big_fire"_sprite); }
};
QUORBEL_OBJECT(big_fire);

struct big_fire_smoke : fire_smoke<big_fire_smoke, big> {
  static void describe(kind<big_fire_smoke>& k) {
    describe_piece(k, "spr_big_fire_smoke"_sprite, smoke_depth);
  }
};
QUORBEL_OBJECT(big_fire_smoke);

struct big_fire_bottom : fire_fill<big_fire_bottom, big> {
  void create(world& w) override {
    fire_fill::create(w);
    mask = {0, -seam, big.breadth - 1, globals(w).screen_height + tile_size - 1};
  }
};
QUORBEL_OBJECT(big_fire_bottom);

struct side_fire : fire_front<side_fire, side_on> {
  static void describe(kind<side_fire>& k) { describe_piece(k, "spr_side_fire"_sprite); }
};
QUORBEL_OBJECT(side_fire);

struct side_fire_smoke : fire_smoke<side_fire_smoke, side_on> {
  static void describe(kind<side_fire_smoke>& k) {
    describe_piece(k, "spr_side_fire_smoke"_sprite, smoke_depth);
  }
};
QUORBEL_OBJECT(side_fire_smoke);

// Placed by its rightmost column, so that it meets the front on a screen of any width.
struct side_fire_left : fire_fill<side_fire_left, side_on> {
  void create(world& w) override {
    fire_fill::create(w);
    mask = {-globals(w).screen_width, 0, tile_size - 1 + seam, side_on.breadth - 1};
  }
};
QUORBEL_OBJECT(side_fire_left);

}  // namespace
}  // namespace quorbel
