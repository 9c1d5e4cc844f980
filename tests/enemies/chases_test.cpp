/*
 * Runs two kinds of pursuer, the daikon and chase_hotdog, through small stages built from text,
 * and checks what they break, where they stop and whether the hero survives. The tests step a
 * stage frame by frame and then read object counts, positions and sound gains. Frames run on from
 * one check to the next, so the order of the checks inside a test is part of what it asserts.
 */
#include <algorithm>

#include "enemies/daikon_mask.h"
#include "enemies/enemy_room.h"
#include "mechanics/debris.h"

namespace quorbel {
namespace {

const std::string runway(80, '#');
// A path step is a direction and a length in tiles: the R20 of a later test carries its runner 20
// * 32 = 640 pixels to the right.
const std::string daikon_run = R"(daikon_left path_string="L60|T0" move_speed=0.25 delay=1)";

// The daikon waits at the right end, behind his wall, and the hero starts in front of it.
const std::string daikon_row = "#" + std::string(61, '.') + "S........e........";
// In tiles of 32 pixels, x 2240 is column 70, one to the left of the enemy's column 71 and eight
// to the right of the hero's column 62.
const std::string wall = "place daikon_mask_left 2240 128\n";

TEST(daikon, bursts_out_and_flattens_a_hero_who_dawdles) {
  enemy_room room(daikon_run, {daikon_row, runway},
                  {.more = wall + "place daikon_mask_right 64 0"});
  // frames_until compares for equality, so all 120 pieces have to exist in one and the same frame.
  // The second wall, at x 64, is a control: only the wall he runs through may vanish.
  EXPECT_EQ(room.frames_until("daikon_debris2", 120), 66);
  EXPECT_EQ(room.count("daikon_mask_left"), 0);
  EXPECT_EQ(room.count("daikon_mask_right"), 1);
  EXPECT_TRUE(room.w.audio.playing("snd_daikon2"_sound));
  room.emerge();
  EXPECT_TRUE(room.hero_dies());
  EXPECT_GT(room.w.audio.gain("snd_daikon2"_sound), 0.9);
}

// The daikon_fall at x 500 lies on his way, since he starts in column 3, near x 96, and covers 640
// pixels. Ending exactly 640 to the right therefore shows that he ran past it. The wall at 2240 is
// beyond his path and has to stay.
TEST(daikon, breaks_out_to_the_right_too_and_then_heeds_no_marker) {
  enemy_room room(R"(daikon_right path_string="R20" move_speed=0.1)",
                  {"#S.e" + std::string(76, '.'), runway},
                  {.more = wall + "place daikon_mask_right 64 128\nplace daikon_fall 500 400"});
  const point start = room.enemy().position();
  EXPECT_EQ(room.frames_until("daikon_debris", 120), 6);
  EXPECT_GT(room.the("daikon_debris").hspeed, 0);
  EXPECT_EQ(room.count("daikon_mask_left"), 1);
  EXPECT_TRUE(room.w.audio.playing("snd_daikon"_sound));
  room.run(400);
  EXPECT_EQ(room.enemy().position(), (start + point{640, 0}));
  EXPECT_EQ(room.count("daikon_debris"), 0);
}

// Ten tiles by twelve of rubble, from a tile below the wall's top; a wall that breaks to the right
// throws it from a tile right of its own left edge.
TEST(daikon, a_wall_bursts_into_a_block_of_rubble_a_tile_down) {
  for (const bool left : {true, false}) {
    test_game game;
    game.enter(std::string("size 960 540\nplace daikon_mask_") + (left ? "left" : "right") +
               " 320 64");
    game.the<daikon_mask>().smash_daikon_mask(game.w);
    // Both corners start far outside the room, so the first piece replaces each of them.
    point low{1e9, 1e9};
    point high{-1e9, -1e9};
    int pieces = 0;
    for (const falling_debris& piece : game.w.all<falling_debris>()) {
      low = {std::min(low.x, piece.x), std::min(low.y, piece.y)};
      high = {std::max(high.x, piece.x), std::max(high.y, piece.y)};
      ++pieces;
    }
    EXPECT_EQ(pieces, 120);
    // With the wall at 320, 64 the first piece belongs at 320, 96, or at 352, 96 for the
    // right-hand type. The last of ten columns and twelve rows is then 9 * 32 = 288 across and 11
    // * 32 = 352 down from it.
    const point first{left ? 320.0 : 352.0, 96};
    EXPECT_EQ(low, first) << left;
    EXPECT_EQ(high, (first + point{9 * 32, 11 * 32})) << left;
  }
}

TEST(daikon, running_by_in_the_sewer_is_loudest_in_the_middle_of_the_scene) {
  test_game game;
  game.enter("size 960 540", "CutsceneSewer");
  // At a steady 4 pixels a frame he gets from -260 to -212 in 12 frames and to 364 in 156, so the
  // sound is tested first outside the scene and then well inside it.
  game.w.create("daikon_right", {-260, 208}, 0).hspeed = 4;
  game.run(12);
  EXPECT_TRUE(game.w.audio.playing("snd_daikon"_sound));
  EXPECT_LT(game.w.audio.gain("snd_daikon"_sound), 0.2);
  game.run(144);
  EXPECT_GT(game.w.audio.gain("snd_daikon"_sound), 0.9);
}

TEST(daikon, is_outrun_to_a_marker_where_he_stops_and_falls) {
  enemy_room room(daikon_run, {daikon_row, runway}, {.more = wall + "place daikon_fall 1200 400"});
  room.emerge();
  // hero_dies reads a negative result of run_until as never, so a result above 0 means that
  // camera_peek came on while the hero ran. The steps below count from that frame, hence the
  // assertion.
  ASSERT_GT(room.run_until([&] { return globals(room.w).camera_peek; }, {key::left}), 0);
  EXPECT_FALSE(room.w.audio.playing("snd_daikon2"_sound));
  room.run(48, {key::left});
  const auto seen = room.watch("daikon_left", 90);
  // Equal limits mean that he no longer moves sideways while he drops; watch stops early once he
  // is gone.
  EXPECT_EQ(seen.left, seen.right);
  EXPECT_EQ(room.count("daikon_left"), 0);
  EXPECT_EQ(room.count("daikon_debris"), 0);
  EXPECT_FALSE(room.hero().dead);
}

TEST(daikon, sinks_in_the_flood_on_his_day_only) {
  for (const std::string day : {"Level27", "Test"}) {
    enemy_room room(R"(daikon_left path_string="L2|L2|L50" move_speed=0.2)", {daikon_row, runway},
                    {.name = day, .more = "place rising_water 0 330"});
    const auto seen = room.watch("daikon_left", 60);
    // Both rooms hold the same water and differ only in name. On Level27 he must keep his x and be
    // gone within the 60 frames; under the other name he must have moved and still exist.
    EXPECT_EQ(seen.left == seen.right, day == "Level27");
    EXPECT_EQ(room.count("daikon_left"), day == "Level27" ? 0 : 1);
  }
}

TEST(chase_hotdog, waits_for_the_trigger_then_catches_the_hero_unless_he_passes_a_blocker) {
  for (const bool flees : {false, true}) {
    enemy_room room("chase_hotdog",
                    {"..e...........................", "..............................",
                     "#.........S..t.......b.......#", long_floor},
                    {.theme = "Sea",
                     .more = "mark t chase_hotdog_trigger\n"
                             "mark b chase_hotdog_blocker high=8 dy=-224"});
    room.emerge();
    const auto waiting = room.watch("chase_hotdog", 120);
    EXPECT_EQ(waiting.left, waiting.right);
    EXPECT_EQ(waiting.bottom - waiting.top, 12);
    room.run(flees ? 200 : 40, {key::right});
    EXPECT_EQ(room.hero_dies(), !flees);
    if (flees) {
      // The blocker's mark is in column 21, so its left edge is x 672, and the hotdog's front has
      // to rest there. hero_dies has just waited its full 900 frames, so this is where it stays
      // and not a point it passes.
      EXPECT_NEAR(room.enemy().bounds().right, 21 * 32, 4);
    }
  }
}

// The trigger spans x 384 to 480 and the hero starts inside it at column 13. The blocker at column
// 7 stands between them, so the hero can only die if the current, which begins a tile before the
// blocker, carries the hotdog over.
TEST(chase_hotdog, is_lifted_over_a_block_by_a_current) {
  for (const bool current : {false, true}) {
    enemy_room room("chase_hotdog",
                    {"..e....b.....S................", "#############################."},
                    {.theme = "Sea",
                     .more = std::string("mark b chase_hotdog_blocker high=2 dy=-32\n") +
                             "place chase_hotdog_trigger 384 400 wide=3 high=4\n" +
                             (current ? "place hotdog_helper_up 192 440 wide=2 high=2" : "")});
    room.enemy().y -= 16;
    room.emerge();
    EXPECT_EQ(room.hero_dies(), current);
  }
}

TEST(chase_hotdog, is_crushed_by_the_daikon) {
  enemy_room room(daikon_run, {daikon_row, runway}, {.more = "place chase_hotdog 2200 400"});
  EXPECT_GT(room.frames_until("chase_hotdog_dead", 1), 0);
  EXPECT_EQ(room.count("chase_hotdog"), 0);
  // The crushed body has to stay for more than 36 frames before it is removed.
  EXPECT_GT(room.frames_until("chase_hotdog_dead", 0), 36);
}

}  // namespace
}  // namespace quorbel
