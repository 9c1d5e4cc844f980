// rig verify: replays the routes of the stages named, or of all that have a room of their own.

#include <fmt/core.h>

#include <cstdlib>

#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "rig/verdict.h"
#include "stages/game.h"

namespace quorbel::rig {

int verify(arguments& words) {
  const content baked;
  bool all_proved = true;
  for (const std::string& room : words.empty() ? baked.stage_names() : words.take_rest()) {
    scripted_platform stand_in;
    const world start = start_game_in(room, baked.rooms(), stand_in);
    const std::optional<input_script> route = route_of(start.room());
    if (!route) fmt::print(stderr, "{}: there is no route\n", room);
    if (!route || !report_routes(start, *route, persons_route_of(start.room()))) all_proved = false;
  }
  return all_proved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quorbel::rig
