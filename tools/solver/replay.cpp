/*
 * Steps its own copy of the world through the route until the hero dies, his exit animation starts
 * or the frames run out. Only the exit animation leaves `fault` empty.
 */
#include "solver/replay.h"

#include <fmt/core.h>

#include <algorithm>

#include "hero/pibbet.h"
#include "platform/platform.h"
#include "solver/search.h"
#include "stage/stage_logic.h"

namespace quorbel::solver {
namespace {

constexpr int frames_to_step_up_to_child = 2 * frames_per_second;

}  // namespace

replay_result replay(world w, const input_script& route, std::vector<point>* path) {
  // A route refused before the loop reports frame 0 and leaves `path` untouched.
  for (const input_stretch& stretch : route.stretches) {
    if (stretch.frames < shortest_move) {
      return {.fault = "the keys change faster than a person could"};
    }
  }
  const auto* hero = w.first<pibbet>();
  const auto* controller = w.first<stage_logic>();
  if (hero == nullptr || controller == nullptr) return {.fault = "the room is not a stage"};

  input_playback inputs(route);
  int flipping = 0;
  int frame = 0;
  const auto failure = [&](std::string_view what) {
    return replay_result{
        .fault = fmt::format("{} at column {}, row {}", what, round_down(hero->x / tile_size),
                             round_down(hero->y / tile_size)),
        .frame = frame,
        .where = hero->position()};
  };
  for (; frame < route.frames() + frames_to_step_up_to_child; ++frame) {
    const int timed = controller->timed_frames();
    devices(w).run_frame(w, inputs.next());
    // Noted before the checks below, so the frame of a death has its point too and `path[frame]`
    // is where the run ended.
    if (path != nullptr) path->push_back(hero->position());
    // A flip counts only in a frame that moved the clock: 30 such frames of 600 timed give a share
    // of 0.05.
    if (controller->timed_frames() > timed && hero->shown == pose::flip) ++flipping;
    if (hero->dead) return failure("the hero dies");
    if (hero->exit_animation) {
      const double share = 1.0 * flipping / std::max(controller->timed_frames(), 1);
      return {.hundredths = controller->total_in_hundreths(),
              .flip_share = share,
              .frame = frame,
              .where = hero->position()};
    }
  }
  return failure(hero->exiting ? "the hero cannot step up to the child" : "the route ends");
}

}  // namespace quorbel::solver
