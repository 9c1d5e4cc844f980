#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "frame/stage_number.h"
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

}  // namespace
}  // namespace quorbel
