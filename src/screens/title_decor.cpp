/*
 * Animates the title's scenery: the logo with its face, birds, leaves and a bank of clouds. A bird
 * moves sideways by its own speed, but takes its height from a separate floating point that it
 * creates and removes itself.
 */
#include "screens/title_decor.h"

#include <array>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/leaf.h"

namespace quorbel {

void logo::describe(kind<logo>& k) { k.sprite("spr_logo"_sprite); }

void logo::draw(const world& w, canvas& c) const {
  constexpr double face_rate = 9.0 / frames_per_second;
  draw_self(c);
  // Drawn after the logo and from the same position, so the face lies on top and moves with it.
  c.sprite("spr_logo_face"_sprite, w.room_frame() * face_rate, position(), own_look());
}

void title_bird::create(world& w) {
  constexpr std::array species{"spr_bird_fly_left"_sprite, "spr_toucan_fly_left"_sprite,
                               "spr_crow_fly_left"_sprite, "spr_gull_fly_left"_sprite};
  hspeed = units(w.whimsy.between(-13, -7));
  sprite = species.at(w.whimsy.between(0, species.size() - 1));
  animation_speed = 0.25;  // the pictures flap as fast as a startled bird does
  hover = w.create<cutscene_floaty_point>(position(), depth);
}

void title_bird::step(world& w) {
  // The point is used unchecked, so it must live as long as the bird; on_removed takes it away
  // with the bird.
  y = w.get(hover)->y;
  if (x < -tile_size) w.remove(*this);
}

void title_bird::on_removed(world& w) { w.remove(hover); }

struct title_leaf : object<title_leaf, leaf> {
  title_leaf() { blown = true; }
};

// A bank of clouds that drifts along the horizon.
struct title_back_clouds : object<title_back_clouds, decor> {
  static constexpr double above_bottom = 452;
  static constexpr double drift = 0.12;

  static void describe(kind<title_back_clouds>& k) { k.sprite("spr_title_back_clouds"_sprite); }

  void step(world& w) override {
    y = globals(w).screen().bottom() - above_bottom;
    x -= drift;
    // Jumping by exactly one width shows no seam, since draw repeats the picture at that distance.
    if (x <= -width()) x += width();
  }

  void draw(const world& /*w*/, canvas& c) const override {
    // Starts one copy to the left, which fills the gap when x is above 0.
    for (int copy = -1; x + copy * width() < c.view().right(); ++copy) {
      c.sprite(sprite, frame, {x + copy * width(), y});
    }
  }
};

QUORBEL_OBJECT(logo);
QUORBEL_OBJECT(title_bird);
QUORBEL_OBJECT(title_leaf);
QUORBEL_OBJECT(title_back_clouds);

}  // namespace quorbel
