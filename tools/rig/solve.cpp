// rig solve: searches for a fast route through a stage and writes it beside the room's file.

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "engine/content_error.h"
#include "frame/days.h"
#include "frame/stage_number.h"
#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "rig/verdict.h"
#include "solver/search.h"
#include "stages/game.h"

namespace quorbel::rig {
namespace {

constexpr double most_targets = 2;

// Long moves see further ahead for the same breadth, and short ones cut corners finer, so either
// may find the faster route. A stage that defeats both gets a broader search.
solver::search_result fastest_route(const world& start, int most_frames) {
  solver::search_result coarse =
      solver::search(start, most_frames, {.frames_per_move = 2 * solver::shortest_move});
  if (!coarse.reached_child) {
    solver::search_result fine = solver::search(start, most_frames, {});
    return fine.reached_child ? fine : solver::search(start, most_frames, {.breadth = 450});
  }
  solver::search_result fine = solver::search(start, coarse.route.frames(), {});
  return fine.reached_child && fine.timed_frames < coarse.timed_frames ? fine : coarse;
}

void write_route(const input_script& route, const std::string& path) {
  std::ofstream file(path);
  if (!(file << to_text(route) << std::flush)) throw content_error("cannot write " + path);
}

}  // namespace

int solve(arguments& words) {
  const std::string room = words.take("ROOM");
  words.expect_end();

  const content baked;
  const std::string file = baked.source_file_of(room);
  scripted_platform stand_in;
  stand_in.log().recording = stand_in.motors().recording = false;
  const world start = start_game_in(file, baked.rooms(), stand_in);
  const double target_frames = seconds(day_of(stage_number(start)).srank_time / 100);

  const solver::search_result found = fastest_route(start, round_up(most_targets * target_frames));
  write_route(found.route, route_path(file));
  if (found.reached_child) return report_route(start, found.route) ? EXIT_SUCCESS : EXIT_FAILURE;

  fmt::print(
      "{} is unsolved. The best foothold was at column {}, row {}, after {:.1f} s;\n"
      "rig map shows the way there. A waypoint may help.\n",
      start.room().name, round_down(found.end.x / tile_size), round_down(found.end.y / tile_size),
      1.0 * found.route.frames() / frames_per_second);
  return EXIT_FAILURE;
}

}  // namespace quorbel::rig
