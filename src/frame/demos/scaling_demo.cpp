#include <fmt/format.h>

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

// Averages several copies, each shifted by a fraction of a pixel.
void draw_better_scaled(canvas& c, sprite_id sprite, point at, look style, int samples) {
  constexpr double shift = 0.4;
  const double alpha = style.alpha;
  for (int sample = 0; sample < samples; ++sample) {
    style.alpha = alpha / (sample + 1);
    c.sprite(sprite, 0, at + polar(shift, 360.0 * sample / samples), style);
  }
}

// A bench for comparing two ways of scaling a picture.
struct scaling_demo : object<scaling_demo> {
  static constexpr double growth = 0.01;
  static constexpr double pace = 4;
  static constexpr int samples = 5;

  bool better = true;
  double scale = 1;

  void step(world& w) override {
    const auto axis = [&](key plus, key minus) {
      return static_cast<int>(w.input.held(plus)) - static_cast<int>(w.input.held(minus));
    };
    scale += growth * axis(key::right, key::left);
    x += pace * axis(key::a, key::d);
    y += pace * axis(key::w, key::s);
    if (w.input.pressed(key::r)) scale = 1;
    if (w.input.pressed(key::space)) better = !better;
    if (w.input.pressed(key::escape)) w.request_quit();
  }

  void draw(const world& w, canvas& c) const override {
    const point at = point{w.room().width / 2.0, w.room().height / 2.0} + position();
    const look scaled{.xscale = scale, .yscale = scale};
    if (better) {
      draw_better_scaled(c, "spr_example"_sprite, at, scaled, samples);
    } else {
      c.sprite("spr_example"_sprite, 0, at, scaled);
    }
    c.text("font_body"_font,
           fmt::format("FPS: {}\nWASD to move\nScale (left/right to change, <R> to reset): {:.2f}\n"
                       "Mode (space to toggle): {}",
                       frames_per_second, scale, better ? "Better scaling" : "Normal scaling"),
           {10, 10}, {.tint = rgb(0xc0c0c0)});
  }
};

QUORBEL_OBJECT(scaling_demo);

}  // namespace
}  // namespace quorbel
