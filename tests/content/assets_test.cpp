#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "frame/stage_number.h"
#include "hazards/blades.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(content, holds_every_asset_that_the_code_names) {
  ASSERT_FALSE(assets_named_in_code().empty());
  for (const named_asset& named : assets_named_in_code()) {
    EXPECT_TRUE(has_asset(named.kind, named.name)) << named.name;
  }
}

TEST(content, every_room_can_be_read) {
  for (const std::string& name : room_names(test_content_folder())) {
    EXPECT_NO_THROW(test_rooms()->plan(name)) << name;
  }
}

// It leaves for the story without the results screen, so the day's time would be lost.
TEST(content, no_daily_stage_ends_on_the_exit_burger) {
  for (const std::string& name : room_names(test_content_folder())) {
    if (stage_number_of(name) == 0) continue;
    for (const auto& placed : test_rooms()->plan(name)->placed) {
      EXPECT_NE(placed->type_name(), "exit_grumblebun") << name;
    }
  }
}

// It would stand still, and nothing else would tell the designer why.
TEST(content, no_room_gives_a_blade_a_path_that_it_does_not_take) {
  for (const std::string& name : room_names(test_content_folder())) {
    for (const auto& placed : test_rooms()->plan(name)->placed) {
      const auto* blade = as<blades>(placed.get());
      if (blade == nullptr || blade->path_string.empty()) continue;
      EXPECT_TRUE(blade->takes_path() && blade->has_route())
          << name << ": the " << blade->type_name() << " at " << blade->x << ", " << blade->y
          << " needs rotator_object=false, set_path=true and a move_speed";
    }
  }
}

}  // namespace
}  // namespace quorbel
