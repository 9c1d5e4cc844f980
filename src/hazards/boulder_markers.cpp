#include "hazards/boulder_markers.h"

#include <utility>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "hazards/boulder.h"
#include "hazards/dust.h"

namespace quorbel {

void boulder_kill::describe(kind<boulder_kill>& k) {
  k.area(tile_size, tile_size).contact(&boulder_kill::touch);
}

void boulder_kill::touch(world& w, boulder& stone) { w.remove(stone); }

QUORBEL_OBJECT(boulder_kill);

// Sets the way that a boulder will roll after its next landing.
struct boulder_change_direction : object<boulder_change_direction> {
  bool left = true;

  static void describe(kind<boulder_change_direction>& k) {
    k.area(tile_size, tile_size).contact(&boulder_change_direction::touch);
    k.setting("left", &boulder_change_direction::left);
  }

  void touch(world& /*w*/, boulder& stone) {
    stone.ground_go_left = left;
    stone.ground_go_right = !left;
  }
};
QUORBEL_OBJECT(boulder_change_direction);

// A berth as wide as a boulder, which halts one over its middle.
struct boulder_stop : object<boulder_stop> {
  static constexpr int half_width = 64;

  bool left = false;  // the side that boulders come from

  static void describe(kind<boulder_stop>& k) {
    k.area(2 * half_width, tile_size).contact(&boulder_stop::touch);
    k.setting("left", &boulder_stop::left);
  }

  void touch(world& /*w*/, boulder& stone) {
    const double berth = x + half_width;
    if (left ? stone.x < berth : stone.x > berth) return;
    stone.ground_go_left = stone.ground_go_right = false;
    stone.hspeed = 0;
    stone.x = berth;
  }
};
QUORBEL_OBJECT(boulder_stop);

// Throws up muck when a boulder enters it: once, however long the boulder stays.
struct boulder_splash : object<boulder_splash> {
  bool boulder_check = false;  // touched in the last frame
  bool on_boulder = false;     // and in the one before

  static void describe(kind<boulder_splash>& k) {
    k.area(tile_size, tile_size).sits(anchor::run).contact(&boulder_splash::touch);
  }

  void touch(world& /*w*/, boulder& /*stone*/) { boulder_check = true; }

  void step(world& w) override {
    if (boulder_check && !on_boulder && on_screen(w, *this)) {
      play_sound(w, "snd_splash"_sound);
      raise_dust(w, *this, y, {"spr_puff_muck"_sprite});
    }
    on_boulder = std::exchange(boulder_check, false);
  }
};
QUORBEL_OBJECT(boulder_splash);

}  // namespace quorbel
