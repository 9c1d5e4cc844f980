/*
 * Plays the opening of a stage in a scratch world and pictures its most appealing part.
 * preview_of_stage steps that world, shifts its backdrops and asks best_framing for a rectangle.
 * best_framing collects the visible things once through subjects_in, then slides a window over the
 * room and scores each place with appeal_of. A place gains by the things well inside it and loses
 * by ground that strays from a quarter of its area.
 */
#include "screens/stage_preview.h"

#include <cmath>
#include <set>
#include <vector>

#include "frame/global_controller.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/stage_number.h"
#include "platform/scripted/scripted_platform.h"
#include "stage/decor.h"
#include "stage/families.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr int warm_up_frames = 45;
constexpr int nearest_depth = layers::front_top + 1;  // leaves out covers, hints and the clock

// How a framing is judged. A thing counts for less if the picture already holds its like.
constexpr double scenery_worth = 0.3;
constexpr double danger_worth = 1.5;
constexpr double repeat_worth = 0.25;
constexpr double best_ground_share = 0.25;
constexpr double ground_weight = 5;
constexpr double edge_margin = 24;

struct subject {
  point centre;
  std::uint32_t look;
  double worth;
};

double worth_of(const instance& thing) {
  if (is<hero_body>(thing)) return 0;  // or most pictures would be of the quiet start
  // Tested before hazards, so a liquid counts 0.3 even if it belongs to both families.
  if (is<decor>(thing) || is<liquids>(thing)) return scenery_worth;
  return is<hazards>(thing) ? danger_worth : 1;
}

std::vector<subject> subjects_in(const world& stage) {
  std::vector<subject> found;
  for (const instance& each : stage.all<instance>()) {
    if (!each.visible || !each.sprite || each.depth < nearest_depth) continue;
    found.push_back({each.centre(), each.sprite.hash, worth_of(each)});
  }
  return found;
}

double ground_share(const world& stage, const rect& area) {
  int solid = 0;
  int cells = 0;
  // Samples the middle of each tile-sized cell. The area must reach past half a tile both ways, or
  // cells stays 0 and there is nothing to divide by.
  for (int down = tile_size / 2; down < area.height; down += tile_size) {
    for (int across = tile_size / 2; across < area.width; across += tile_size, ++cells) {
      solid += stage.solid_at(area.x + across, area.y + down) ? 1 : 0;
    }
  }
  return static_cast<double>(solid) / cells;
}

// Many different things, well inside the frame, with some ground under them.
double appeal_of(const world& stage, const rect& area, const std::vector<subject>& subjects) {
  // The margins are 48 at the left, right and top, and 24 at the bottom.
  const rect inside{area.x + 2 * edge_margin, area.y + 2 * edge_margin,
                    area.width - 4 * edge_margin, area.height - 3 * edge_margin};
  std::set<std::uint32_t> seen;
  double appeal = 0;
  for (const subject& each : subjects) {
    if (!inside.strictly_contains(each.centre)) continue;
    // Three hazards that look alike add 1.5 + 0.375 + 0.375 = 2.25; three of different looks add
    // 4.5.
    appeal += each.worth * (seen.insert(each.look).second ? 1 : repeat_worth);
  }
  // A ground share of 0.45 costs 5 * 0.2 = 1.
  return appeal - ground_weight * std::abs(ground_share(stage, area) - best_ground_share);
}

rect best_framing(const world& stage, point size) {
  const std::vector<subject> subjects = subjects_in(stage);
  // The top left corner is the fallback, and stays the answer when size exceeds the room and the
  // loops try no place.
  rect best{0, 0, size.x, size.y};
  double most_appeal = appeal_of(stage, best, subjects);
  for (int top = 0; top + size.y <= stage.room().height; top += tile_size) {
    for (int left = 0; left + size.x <= stage.room().width; left += 2 * tile_size) {
      const rect area{static_cast<double>(left), static_cast<double>(top), size.x, size.y};
      // Equal appeal keeps the earlier place: the higher one, then the one further left.
      if (const double appeal = appeal_of(stage, area, subjects); appeal > most_appeal) {
        best = area;
        most_appeal = appeal;
      }
    }
  }
  return best;
}

// The backgrounds are laid out for a whole view. This shows the middle of them, not the corner.
void centre_backdrops(world& stage, point size) {
  const point margin = (point{stage.view.width, stage.view.height} - size) * 0.5;
  for (backdrop& layer : stage.backdrops) {
    // With a view 400 wider than the picture the margin is 200, and a layer that follows at 0.5
    // moves 100 to the left.
    layer.position = layer.position - point{layer.follow.x * margin.x, layer.follow.y * margin.y};
  }
}

}  // namespace

snapshot preview_of_stage(const world& w, int stage, point size) {
  // Declared before the world that is attached to it, so it is destroyed after that world.
  scripted_platform nowhere;
  world scratch(w.rooms());
  attach(scratch, nowhere);
  globals(scratch).character = globals(w).character;
  scratch.create<global_controller>({}, layers::effects);
  scratch.enter_room(stage_room_name(stage));
  for (int frame = 0; frame < warm_up_frames; ++frame) scratch.step();

  centre_backdrops(scratch, size);
  // The same depth limit as in subjects_in, so things too near to be judged stay out of the
  // picture too.
  return scratch.take_snapshot(best_framing(scratch, size), nearest_depth);
}

}  // namespace quorbel
