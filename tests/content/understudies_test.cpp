#include <gtest/gtest.h>

#include "frame/globals.h"
#include "frame/stage_number.h"
#include "solver/replay.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// A room's name seeds its luck and brings its quirks, so a borrowed stage has to keep its own.
TEST(understudies, a_borrowed_stage_can_be_won_by_its_own_route) {
  for (int day = 1; day <= stage_count; ++day) {
    test_game game;
    game.w.enter_room(stage_room_name(day));
    const std::string& file = game.w.room().file;
    EXPECT_EQ(solver::replay(game.w, read_input_script(route_path(file))).fault, "")
        << day << " in " << file;
  }
}

}  // namespace
}  // namespace quorbel
