#pragma once

#include <array>
#include <string_view>

#include "engine/object.h"
#include "hero/pose.h"

namespace quorbel {

struct pibbet;

// A worn costume. The hero turns transparent and this shows his poses in its own pictures.
struct vantle_sprite : object<vantle_sprite> {
  // False for his own look, and for an id without pictures, as a damaged save may hold.
  static bool is_costume(std::string_view id);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void follow(const pibbet& hero);

  bool entered = false;

 private:
  struct both_sides {
    sprite_id left;
    sprite_id right;
  };

  std::array<both_sides, pose_count> pictures_{};
  bool tall_ = false;
  bool snoring_ = false;
};

}  // namespace quorbel
