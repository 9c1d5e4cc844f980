#pragma once

#include <array>

#include "stage/families.h"

namespace quorbel {

struct hero_body;

// Follows the hero within the region in use, and frames the goal once he has touched it. The hero
// makes it, where he is.
class stage_camera : public object<stage_camera, cameras> {
 public:
  static constexpr int own_depth = -10;
  static constexpr int region_count = 4;

  void create(world& w) override;
  void step(world& w) override;

  // The region holds for a restart at a checkpoint too.
  void use_region(world& w, int number);

  // From now on it aims here, bounded only by the room.
  void frame_goal(point centre) { exit_camera_ = true, exit_point_ = centre; }

  int camera_number = 1;
  bool long_shake = false;

 private:
  point aim_at_hero(const world& w, const hero_body& hero) const;
  point jitter(world& w) const;
  void publish(world& w) const;

  std::array<rect, region_count> centres_{};  // where the view's centre may lie, by region
  rect room_centres_;
  point eased_;  // the view's centre without the shake
  point aim_;
  bool exit_camera_ = false;
  point exit_point_;
};

}  // namespace quorbel
