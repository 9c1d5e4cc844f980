#include <gtest/gtest.h>

#include "frame/days.h"
#include "frame/globals.h"
#include "frame/stage_number.h"
#include "stage/baby.h"
#include "stage/hero_body.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(stages, every_day_opens_under_its_own_number_in_its_own_theme) {
  test_game game;
  for (int day = 1; day <= stage_count; ++day) {
    SCOPED_TRACE(day);
    game.w.enter_room(stage_room_name(day));
    EXPECT_EQ(stage_number(game.w), day);
    EXPECT_EQ(globals(game.w).stage_type, day_of(day).stage_type);
    EXPECT_EQ(globals(game.w).alt_pal, day_of(day).alt_pal);
    EXPECT_EQ(game.w.count<hero_body>(), 1);
    EXPECT_EQ(game.w.count<baby>(), 1);
  }
}

TEST(stages, nothing_harms_a_hero_who_waits_at_the_start) {
  for (const std::string& name : room_names(test_content_folder())) {
    if (stage_number_of(name) == 0) continue;
    test_game game;
    game.w.enter_room(name);
    const auto harmed = [&game] { return game.the<hero_body>().dead; };
    EXPECT_EQ(game.run_until(harmed, {}, 30 * frames_per_second), -1) << name;
  }
}

TEST(stages, a_copy_keeps_in_step_with_its_original_and_never_disturbs_it) {
  for (const char* name : {"Level9", "Level13", "Level27", "Level44"}) {
    test_game game;
    game.w.enter_room(name);
    world twin = game.w;
    random_stream player(1);
    input_state held;
    for (int frame = 0; frame < 4000; ++frame) {
      if (player.one_in(8)) held.keys.set(key::space, !held.keys.has(key::space));
      if (player.one_in(20)) held.keys.set(key::right, !player.one_in(4));
      if (frame % 500 == 0) {
        world stray = twin;
        for (int i = 0; i < 200; ++i) stray.step();
        twin = world(twin);
      }
      game.w.step(held);
      twin.step(held);
      ASSERT_EQ(game.w.fingerprint(), twin.fingerprint()) << name << " " << frame;
    }
  }
}

}  // namespace
}  // namespace quorbel
