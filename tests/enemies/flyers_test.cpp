/*
 * Follows flying and swimming enemies over long runs and checks the limits of their courses, the
 * bomb that floss drops and the delay between a snake's head and its body. Most checks rest on
 * watch, which keeps the extreme positions of one object, so a run has to be long enough to reach
 * every turning point.
 */
#include "enemies/enemy_room.h"

namespace quorbel {
namespace {

const std::string start_row = "#S.#.........................#";
const std::string air(30, '.');
const std::string aloft = "...............e..............";

TEST(swooper, crosses_and_comes_back_for_ever) {
  struct course {
    const char* type;
    bool hard;
    point reach;
  };
  for (const auto& [type, hard, reach] : {course{"flying_pizza_punk", false, {200, 100}},
                                          {"flying_pizza_punk", true, {200, 100}},
                                          {"floss", false, {-200, -50}}}) {
    enemy_room room(type, {aloft, air, air, air, start_row, long_floor}, {.hard = hard});
    const point start = room.enemy().position();
    const auto seen = room.watch(type, 2000);
    // The sign of reach tells which limit is the start. For floss, -200 and -50 make the start the
    // rightmost and lowest point, with the far limits 200 to the left and 50 above.
    EXPECT_EQ(reach.x > 0 ? seen.left : seen.right, start.x) << type;
    EXPECT_EQ(seen.right - seen.left, std::abs(reach.x)) << type;
    EXPECT_EQ(reach.y > 0 ? seen.top : seen.bottom, start.y) << type;
    EXPECT_EQ(seen.bottom - seen.top, std::abs(reach.y)) << type;
  }
}

TEST(floss, strains_before_each_bomb_which_blows_up_on_the_ground) {
  enemy_room room("floss", {aloft, air, air, air, start_row, long_floor});
  room.frames_until_shown("spr_floss_drop_bomb"_sprite);
  EXPECT_EQ(room.frames_until("floss_bomb", 1), 59);
  // watch ends when the bomb is gone, so the lowest point it saw is where the bomb blew up, about
  // 18 pixels above the floor at 512.
  EXPECT_NEAR(room.watch("floss_bomb", 100).bottom, enemy_room::floor_y - 18, 4);
  EXPECT_EQ(room.count("explosion_small"), 1);
}

TEST(cupcake_snake, ripples_six_frames_a_segment_in_either_mode) {
  for (const bool hard : {false, true}) {
    enemy_room room("cupcake_snake length=1 left=false", {aloft, start_row, long_floor},
                    {.hard = hard});
    EXPECT_EQ(room.the("cupcake_snake_body").x, room.enemy().x - 32);
    room.run(400);
    const double head_y = room.enemy().y;
    room.run(6);
    // The head must have moved in these six frames, or the next check would hold for a snake that
    // lies still.
    EXPECT_NE(room.enemy().y, head_y);
    EXPECT_DOUBLE_EQ(room.the("cupcake_snake_body").y, head_y);
  }
}

TEST(pizza_fish, roams_its_tank_and_never_leaves_it) {
  enemy_room room("pizza_fish",
                  {"...##########", "...#.......b.", "...#...e...b.", "...#.......b.",
                   "#S.#.......b.", "#############"},
                  {.theme = "Sea", .more = "mark b chase_hotdog_blocker"});
  const auto seen = room.watch("pizza_fish", 20000);
  // The open tank is columns 4 to 10 and rows 12 to 15, x 128 to 352 and y 384 to 512. Its right
  // side is made of blockers alone, so that limit shows that they hold the fish as walls do.
  EXPECT_NEAR(seen.left, 4 * 32 + 12, 6);
  EXPECT_NEAR(seen.right, 11 * 32 - 12, 6);
  EXPECT_NEAR(seen.top, 12 * 32 + 10, 6);
  EXPECT_NEAR(seen.bottom, 16 * 32 - 10, 6);
}

}  // namespace
}  // namespace quorbel
