/*
 * Enters the numbered stages and checks them against the table of days, against a hero who does
 * nothing, and against the objects that certain days need. The last test steps a world and its
 * copy side by side on the same keys and compares their fingerprints after every frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "frame/stage_number.h"
#include "stage/baby.h"
#include "stage/hero_body.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// One game goes through all the days in turn, so a theme, hero or baby left over from the day
// before would show.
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
    // -1 means that the time ran out with him still alive, no key being held.
    EXPECT_EQ(game.run_until(harmed, {}, 30 * frames_per_second), -1) << name;
  }
}

// The days that some objects treat differently play in rooms of their own that hold those objects,
// so that what they do differently there can be seen.
TEST(stages, a_day_with_rules_of_its_own_holds_what_they_change) {
  using any_of = std::vector<std::string_view>;
  // Each inner list is a choice of which one is enough, but every list has to be met: day 36 needs
  // a cannon_right, one of the three other cannons, and a burger_bully.
  const struct {
    int day;
    std::vector<any_of> holds;
  } days[] = {
      {36, {{"cannon_right"}, {"cannon_left", "cannon_up", "cannon_down"}, {"burger_bully"}}},
      {37, {{"cannon_right"}, {"horrid_hotdog"}, {"timer_block"}}},
      {38, {{"daikon_mask_left"}, {"daikon_mask_right"}, {"boulder_generator"}}},
      {40, {{"boulder_generator"}}},
      {49,
       {{"hurt_area"},
        {"daikon_left"},
        {"daikon_mask_left"},
        {"bad_bucket"},
        {"tall_spiky_block"}}},
  };
  for (const auto& [day, holds] : days) {
    const std::string name = stage_room_name(day);
    test_game game;
    game.w.enter_room(name);
    EXPECT_TRUE(game.w.room().file.ends_with(name + ".room"))
        << name << " borrows " << game.w.room().file;
    const auto& placed = test_rooms()->plan(name)->placed;
    const auto holds_one = [&placed](const any_of& types) {
      return std::ranges::any_of(placed, [&types](const auto& thing) {
        return std::ranges::count(types, thing->type_name()) > 0;
      });
    };
    for (const any_of& types : holds) {
      EXPECT_TRUE(holds_one(types)) << name << " lacks a " << types.front();
    }
  }
}

TEST(stages, a_copy_keeps_in_step_with_its_original_and_never_disturbs_it) {
  for (const char* name : {"Level9", "Level13", "Level27", "Level44"}) {
    test_game game;
    game.w.enter_room(name);
    world twin = game.w;
    // The seed is fixed, so a failure comes back at the same frame on the next run.
    random_stream player(1);
    input_state held;
    for (int frame = 0; frame < 4000; ++frame) {
      if (player.one_in(8)) held.keys.set(key::space, !held.keys.has(key::space));
      if (player.one_in(20)) held.keys.set(key::right, !player.one_in(4));
      // A copy of the twin runs 200 frames ahead and is thrown away, which would upset the twin if
      // they shared any state. The twin then becomes a copy of itself, so copies of copies are
      // tried too.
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
