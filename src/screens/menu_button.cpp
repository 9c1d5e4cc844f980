#include "screens/menu_button.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "screens/menu_input.h"

namespace quorbel {
namespace {

constexpr double swollen = 1.1;
constexpr int swollen_frames = 6;
constexpr int shrink_frames = 18;

// The others stand grey in the shade, so that the chosen one shows at a glance, in its colours,
// whatever colours the buttons have.
constexpr colour in_the_shade = rgb(0xa49bb4);

}  // namespace

void menu_button::draw(const world& w, canvas& c) const {
  look style = own_look();
  if (!selected && !playing_by_touch(w)) {
    style.shade = shading::grey;
    style.tint = in_the_shade;
  }
  c.sprite(sprite, frame, position(), style);
}

void menu_button::select(world& w, bool chosen) {
  selected = chosen;
  if (chosen) return pop(w, *this, swollen);
  w.tweens.stop(*this);
  xscale = yscale = 1;
}

void highlight(world& w, std::span<const handle<menu_button>> buttons, int chosen) {
  play_sound(w, "snd_select"_sound);
  for (int index = 0; const handle<menu_button> each : buttons) {
    w.get(each)->select(w, index++ == chosen);
  }
}

void pop(world& w, instance& thing, double scale) {
  thing.xscale = thing.yscale = scale;
  for (const property axis : {property::xscale, property::yscale}) {
    w.tweens.stop(thing, axis);
    w.tweens.start(thing, axis, swollen, 1, shrink_frames, curve::back_out, swollen_frames);
  }
}

QUORBEL_OBJECT(menu_button);

}  // namespace quorbel
