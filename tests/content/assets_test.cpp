#include <gtest/gtest.h>

#include "engine/catalogue.h"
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

}  // namespace
}  // namespace quorbel
