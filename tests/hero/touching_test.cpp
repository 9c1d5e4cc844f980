/*
 * Walks or drops the hero into doors, blocks, keys and camera zones and checks what they do to
 * him. Objects are laid out along his path by marks in the yard, so a single walk to the right
 * meets them in order. Where he ends up, or which zone took effect last, shows which of them
 * stopped him or let him through.
 */
#include "hero/hero_test.h"
#include "stage/stage_camera.h"

namespace quorbel {
namespace {

using hero_touching = hero_test;

TEST_F(hero_touching, a_door_or_a_fallen_block_stops_him_from_either_side) {
  for (const std::string type : {"danger_door", "upside_danger_door", "falling_blocks"}) {
    draw(10, 19, {"o"});
    stand("mark o " + type);
    const box edges = game.the(type).bounds();
    // 90 frames are more than he needs, so he is pressed against the object when measured. Bounds
    // include their last pixel, hence the difference of one on both sides.
    game.run(90, {key::right});
    EXPECT_EQ(hero().bounds().right, edges.left - 1) << type;
    drop_at({450, standing_y});
    game.run(90, {key::left});
    EXPECT_EQ(hero().bounds().left, edges.right + 1) << type;
  }
}

TEST_F(hero_touching, a_falling_block_stops_his_rise_and_then_crushes_him) {
  draw(10, 17, {"o"});
  stand("mark o falling_blocks");
  drop_at({336, standing_y});
  land();
  // In the open a full jump reaches 51.6, so staying under 45 shows that the block hanging above
  // cut it short.
  EXPECT_LT(peak(25, {key::space}), 45);
  EXPECT_GT(game.run_until([&] { return settings().gameover; }, {}, 120), 0);
}

TEST_F(hero_touching, a_key_opens_the_way_through_the_blocks_of_its_number) {
  draw(8, 19, {"k...a...b"});
  stand(
      "mark k lock_key key_number=1\nmark a locked_block lock_number=1\n"
      "mark b locked_block lock_number=2");
  game.run(200, {key::right});
  EXPECT_EQ(game.count("lock_key"), 0);
  // The key has number 1, so the block at column 12 gives way, while the one at column 16 has
  // number 2 and holds him at 16 * 32 - 1 = 511.
  EXPECT_EQ(hero().bounds().right, 16 * tile_size - 1);
}

TEST_F(hero_touching, zones_direct_the_camera_until_he_reaches_the_goal) {
  // The child is at column 19, with its centre at 624. D puts him on its right, and 64 pixels on,
  // the distance used for Level2, is 688, the middle of column 21 where zone z lies. So he can
  // touch z while exiting, and the camera must stay at 2 instead of going to 3.
  draw(7, 19, {"su......n...D.z"});
  stand(
      "mark s camera_swap\nmark u camera_look_up amount=80\nmark n camera_look_normal\n"
      "mark z camera_swap camera_number=3");
  game.run(60, {key::right});
  EXPECT_EQ(hero().riding_look_offset, 80);
  ASSERT_GT(game.run_until([&] { return hero().exit_animation; }, {key::right}), 0);
  EXPECT_EQ(hero().riding_look_offset, 100);
  EXPECT_EQ(game.the<stage_camera>().camera_number, 2);
  EXPECT_EQ(settings().camera_boundary_number, 2);
}

}  // namespace
}  // namespace quorbel
