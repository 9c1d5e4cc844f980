/*
 * Plays small stages frame by frame to pin down how buttons, keys, blocks, doors and movers drive
 * one another. A test lays out a row of tiles through enter(), sets a device off with a crate, the
 * hero or a direct call, and then checks what changes, often by the exact number of frames that
 * run_until() reports. Buttons and their devices are joined by the channel number in their marks,
 * so the text of the row decides what is wired to what.
 */
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "mechanics/brick_wall.h"
#include "mechanics/crates.h"
#include "mechanics/cued_movers.h"
#include "mechanics/danger_doors.h"
#include "mechanics/floor_button.h"
#include "mechanics/lock_key.h"
#include "mechanics/rocket.h"
#include "mechanics/switch_blocks.h"
#include "mechanics/timer_block.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// A level floor with `row` standing on it, and `extras` placed or marked before it.
void enter(test_game& game, const std::string& row, const std::string& extras = "",
           const std::string& name = "Test") {
  // The row lands in tile row 8 with ground under its whole width, so the character at index i
  // stands at x = i * 32, y = 256. All the marks listed here are on channel 1; a test that needs
  // another channel has to bring its own mark in the extras.
  game.enter(R"(stage Forest
    mark f floor_button button_number=1
    mark t timer_button button_number=1
    mark r rc_button button_number=1
    mark x button_block button_number=1
    mark T timer_block button_number=1
    mark R timer_block button_number=1 reverse=true
    mark d danger_door button_number=1
    mark u upside_danger_door button_number=1
    )" + extras + sketch(8, {row, std::string(row.size(), '#')}),
             name);
}

// Puts a crate on the button, and runs up to the frame in which the button feels it.
crate& weigh_down(test_game& game, const instance& button) {
  // The crate takes the button's x but a fixed y, so this works only for buttons in the sketched
  // row.
  auto& weight = game.w.create<crate>({button.x, 8 * 32}, 0);
  // Frame counts that a test takes after this call start two frames after the crate appeared.
  game.run(2);
  return weight;
}

TEST(floor_button, opens_its_blocks_in_turn_once_the_whole_group_is_held) {
  test_game game;
  enter(game, "S.f..f.xxxy", "mark y button_block button_number=2");
  game.emerge();
  auto& near = game.the<floor_button>();
  // The hero presses the near button and steps off again before the far one is held. The crate
  // then holds the far one alone, and for 60 frames all four blocks must stay: presses made one
  // after the other do not add up.
  game.run_until([&] { return near.button_is_pressed; }, {key::right});
  game.run_until([&] { return !near.button_is_pressed; }, {key::left});
  game.w.create<crate>({5 * 32, 8 * 32}, 0);
  game.run(60);
  EXPECT_EQ(game.w.count<button_block>(), 4);

  game.run_until([&] { return near.locked; }, {key::right});
  // Gives the frames waited, or -1 if the count is not reached before run_until() gives up.
  const auto until_blocks_left = [&](int left) {
    return game.run_until([&] { return game.w.count<button_block>() == left; });
  };
  EXPECT_EQ(until_blocks_left(3), 42);
  // The blocks stood at columns 7, 8 and 9, so the leftmost went first. The others follow 12
  // frames apart.
  EXPECT_EQ(game.the<button_block>().x, 8 * 32);
  EXPECT_EQ(until_blocks_left(2), 12);
  EXPECT_EQ(until_blocks_left(1), 12);
  // The last block listens to channel 2, which nobody pressed, so it outlasts the wait.
  EXPECT_EQ(until_blocks_left(0), -1);
  EXPECT_EQ(game.count("block_turn"), 0);
}

TEST(floor_button, may_burst_after_its_work_or_be_out_of_use) {
  test_game game;
  enter(game, "S.e.x", "mark e floor_button button_number=1 explode=true");
  weigh_down(game, game.the<buttons>());
  EXPECT_EQ(game.run_until([&] { return !game.w.exists<buttons>(); }), 18);
  // The block opens only after the button is gone, so the opening must not depend on the button
  // still existing.
  EXPECT_GT(game.run_until([&] { return !game.w.exists<button_block>(); }), 0);

  // Entering a second stage replaces the first, so references into the old one must not be used
  // from here on.
  enter(game, "S.h.x", "mark h floor_button button_number=1 hide=true");
  auto& hidden = game.the<buttons>();
  game.w.create<crate>(hidden.position(), 0);
  game.run(5);
  EXPECT_FALSE(hidden.button_is_pressed);
}

TEST(lock_key, opens_only_its_own_locks_and_stays_if_it_has_none) {
  test_game game;
  // Key 1 opens the lock in column 7 and is used up. Key 3 fits neither lock and remains, and the
  // hero is stopped by lock 2 in column 9, whose left edge is at 288.
  enter(game, "S.j.k..1.2.#", R"(mark j lock_key key_number=3
    mark k lock_key key_number=1
    mark 1 locked_block lock_number=1
    mark 2 locked_block lock_number=2)");
  game.emerge();
  game.run(200, {key::right});
  ASSERT_EQ(game.w.count<lock_key>(), 1);
  EXPECT_EQ(game.the<lock_key>().key_number, 3);
  EXPECT_EQ(game.the<hero_body>().bounds().right + 1, 9 * 32);
}

TEST(switch_blocks, over_a_boss_pit_stay_open_and_close_again) {
  for (const std::string type : {"button_block", "locked_block"}) {
    test_game game;
    enter(game, "S.p", "mark p " + type + " boss_hole_sensor=true");
    auto& block = game.the<switch_blocks>();
    // The second round shows that a block which has closed again can be opened once more with the
    // same timing.
    for (int round = 0; round < 2; ++round) {
      block.open_switch_block(0.4);
      game.run(30);
      // Closing is asked for 30 frames into an opening that takes 42, and must neither cancel nor
      // delay it: the block still becomes passable 12 frames later.
      if (round == 1) block.reclose_switch_block();  // too early: the opening wins
      EXPECT_EQ(game.run_until([&] { return block.passable(); }), 12) << type;
      game.run(60);
      EXPECT_TRUE(block.passable()) << type;
      block.reclose_switch_block();
      game.run(13);
      // Wearing the sprite of its type again is the sign that the block has finished closing.
      EXPECT_EQ(block.sprite, block.type().sprite) << type;
    }
  }
}

TEST(timer_button, stays_down_for_as_long_as_what_it_drove_needs) {
  // Each pair gives the devices on the channel and the frames until the button is released, with
  // -1 for one still locked after 400. A mixed channel does not simply take the longest time: "h"
  // alone needs 300, yet "uh" lets go after 18, and "bTd" takes 300 although "Td" takes 360.
  for (const auto& [devices, frames] :
       {std::pair{"x", -1}, {"d", 18}, {"h", 300}, {"uh", 18}, {"Td", 360}, {"bTd", 300}}) {
    test_game game;
    enter(game, std::string("S.t...") + devices,
          "mark h rocket_hatch button_number=1\nmark b balloon_hatch button_number=1");
    const auto& button = game.the<buttons>();
    weigh_down(game, button);
    EXPECT_EQ(game.run_until([&] { return !button.locked; }, {}, 400), frames) << devices;
    // The crate still rests on the button during these frames, so a release that looked only at
    // the weight would lock it again.
    game.run(10);
    EXPECT_EQ(button.locked, frames < 0) << "what stays on it must not press it again";
  }
}

TEST(timer_button, waits_for_the_other_buttons_of_its_channel) {
  for (const std::string other : {"t", "f"}) {
    test_game game;
    enter(game, "S.t." + other + "..h", "mark h rocket_hatch button_number=1 left=true");
    auto& weight = weigh_down(game, game.the<buttons>());
    EXPECT_FALSE(game.w.exists<rocket>());
    // Taking the first crate away and loading only the other button leaves the channel incomplete.
    // The rocket may start only when the first button is weighed down again while the other is
    // held.
    game.w.remove(weight);
    game.w.create<crate>({4 * 32, 8 * 32}, 0);
    game.run(5);
    weigh_down(game, game.the<buttons>());
    ASSERT_EQ(game.w.count<rocket>(), 1) << other;
    // The hatch was marked left=true, and the rocket it launches must take over that direction.
    EXPECT_LT(game.the<rocket>().hspeed, 0);
  }
}

TEST(timer_block, is_solid_for_a_run_that_hard_mode_shortens_on_all_days_but_one) {
  struct run_case {
    bool hard;
    std::string day;
    int frames;
  };
  // Each of hard mode's thirteen intervals is rounded up to whole frames.
  for (const auto& [hard, day, frames] :
       {run_case{false, "Test", 318}, {true, "Test", 263}, {true, "Level37", 318}}) {
    test_game game;
    globals(game.w).hard_mode = hard;
    enter(game, "S.t.T", "", day);
    EXPECT_FALSE(game.w.exists<timer_block_solid>());
    weigh_down(game, game.the<buttons>());
    // A block that is not reversed must never bring in the deadly variant, whatever the mode.
    EXPECT_FALSE(game.w.exists<timer_block_kill>());
    EXPECT_EQ(game.run_until([&] { return !game.w.exists<timer_block_solid>(); }), frames) << day;
  }
}

TEST(timer_block, in_reverse_kills_a_hero_who_lingers_inside_except_in_possum_mode) {
  for (const bool possum : {false, true}) {
    test_game game;
    globals(game.w).possum_mode = possum;
    // There is no crate here. The hero presses the button himself as he runs over column 2, which
    // opens the reversed block in column 5 long enough for him to get inside.
    enter(game, "S.t..R..");
    game.emerge();
    const auto& hero = game.the<hero_body>();
    game.run_until([&] { return hero.x > 5 * 32 + 8; }, {key::right});
    game.run_until([&] { return game.w.exists<timer_block_solid>(); });
    // The block has only just turned solid around him; two frames are enough for the death to
    // register.
    game.run(2);
    EXPECT_EQ(hero.dead, !possum);
  }
}

TEST(timer_block, only_holds_up_a_hero_on_whom_it_closes) {
  test_game game;
  enter(game, "S..T..t...");
  game.emerge();
  const auto& hero = game.the<hero_body>();
  // He stops inside column 3, which spans x 96 to 127, before the crate makes the block solid
  // around him.
  game.run_until([&] { return hero.x > 3 * 32 + 12; }, {key::right});
  game.run(20);
  const double standing = hero.y;
  weigh_down(game, game.the<buttons>());
  // Pushing right, then left with jumps, tries to force him out of the solid block or down through
  // the ground.
  game.run(100, {key::right});
  game.run(100, {key::left, key::space});
  game.run_until([&] { return !game.w.exists<timer_block_solid>(); });
  EXPECT_FALSE(hero.dead);
  // Since y grows downwards, a larger value would mean that he had sunk below where he stood.
  EXPECT_LE(hero.y, standing);
  // Reaching column 1 within 60 frames shows that he is free to walk once the block has opened.
  EXPECT_GE(game.run_until([&] { return hero.x < 2 * 32; }, {key::left}, 60), 0);
}

TEST(timer_block, in_reverse_is_safe_to_touch_from_every_side) {
  // The block fills column 5 of row 8, over a gap in the upper floor. The three points let the
  // hero walk into its left side, drop onto its top, and jump against it from the lower floor.
  for (const point from : {point{80, 260}, {176, 150}, {176, 330}}) {
    test_game game;
    game.enter("stage Forest\nplace timer_block 160 256 reverse=true" +
               sketch(8, {"S", "#####...", ".", "########"}));
    game.emerge();
    auto& hero = game.the<hero_body>();
    hero.place(from);
    if (from.x < 160) game.run(60, {key::right});
    game.run(30);
    game.run(40, {key::space});
    EXPECT_FALSE(hero.dead) << from.x << "," << from.y;
  }
}

TEST(danger_doors, open_four_tiles_hold_and_creep_back_at_the_pace_of_the_mode) {
  // A negative opens_by lifts the door and a positive one lowers it, by 128 pixels or four tiles.
  // Closing over that distance in 183 frames is about 0.70 pixels a frame; hard mode needs 167,
  // and possum mode slows it to 333 even when hard mode is on as well.
  struct door_case {
    std::string mark;
    bool hard;
    bool possum;
    double opens_by;
    int closing_frames;
  };
  for (const auto& [mark, hard, possum, opens_by, closing_frames] :
       {door_case{"d", false, false, -128, 183},
        {"u", false, false, 128, 183},
        {"d", true, false, -128, 167},
        {"u", true, true, 128, 333}}) {
    test_game game;
    globals(game.w).hard_mode = hard;
    globals(game.w).possum_mode = possum;
    enter(game, "S.t.." + mark);
    const auto& door = game.the<danger_doors>();
    const double rest = door.y;
    weigh_down(game, game.the<buttons>());
    const double open = rest + opens_by;
    // The comparison is exact on purpose: the door has to stop on the full 128 pixels and later
    // return to precisely where it began, with no rounding left over.
    EXPECT_EQ(game.run_until([&] { return door.y == open; }), 12);
    EXPECT_EQ(game.run_until([&] { return door.vspeed != 0; }), 24);
    EXPECT_EQ(game.run_until([&] { return door.vspeed == 0; }), closing_frames);
    EXPECT_EQ(door.y, rest);
  }
}

TEST(danger_doors, stop_the_hero_when_shut_and_kill_him_when_they_close_on_him) {
  test_game game;
  enter(game, "S...d..");
  game.emerge();
  const auto& hero = game.the<hero_body>();
  game.run(90, {key::right});
  EXPECT_EQ(hero.bounds().right + 1, 4 * 32);
  EXPECT_FALSE(hero.dead);

  // The door is set off directly, as this stage has no button. The hero then stands in the doorway
  // without input, and must survive the opening and more than 100 frames before the door reaches
  // him.
  game.the<danger_door>().set_off(game.w);
  game.run_until([&] { return hero.x > 4 * 32 + 8; }, {key::right});
  EXPECT_GT(game.run_until([&] { return hero.dead; }, {}, 220), 100);
}

TEST(rc_button, runs_its_movers_and_rises_after_a_step_of_the_last) {
  // R4 carries the platform four tiles to the right, from 0 to 128. On channel 2 it never hears
  // the button, so it stays at 0 and the button stays down for all 200 frames.
  const std::string mover = "place lr_platform 0 64 rc=true path_string=R4 move_speed=0.5";
  for (const auto& [channel, frames] : {std::pair{"1", 126}, {"2", -1}}) {
    test_game game;
    enter(game, "S.r", mover + " button_number=" + channel);
    const auto& button = game.the<buttons>();
    weigh_down(game, button);
    EXPECT_EQ(game.run_until([&] { return !button.locked; }, {}, 200), frames);
    EXPECT_EQ(game.the("lr_platform").x, frames > 0 ? 128 : 0);
  }
}

TEST(cues, from_the_big_button_and_the_trigger_start_what_waits_for_them) {
  test_game game;
  // The big button in column 3 starts the water and opens the block, though neither names a
  // channel. The trigger in column 9 starts the spiky block, so that one must still be at rest
  // after the first run.
  enter(game, "S..B.....m..y#", R"(mark B big_button
    mark m movement_trigger
    mark y button_block
    place rising_water 0 900 path_string=U1 move_speed=0.2 touch_to_start=true
    place wide_spiky_block 0 0 path_string=R9 move_speed=1 touch_to_start=true)");
  game.emerge();
  game.run(60);
  EXPECT_EQ(game.the("rising_water").y, 900);
  game.run(75, {key::right});
  EXPECT_LT(game.the("rising_water").y, 900);
  EXPECT_FALSE(game.w.exists<button_block>());
  EXPECT_EQ(game.the("wide_spiky_block").x, 0);
  game.run(60, {key::right});
  EXPECT_GT(game.the("wide_spiky_block").x, 0);
}

TEST(cues, name_only_types_that_follow_paths) {
  test_game game;
  // The lists hold plain names, so a misspelt one would still compile. Looking each up and
  // building an object proves that it exists and can be put on a path.
  for (const type_names names : {type_names(remote_movers), {triggered_movers}, {flood_movers}}) {
    for (const std::string_view name : names) {
      const object_type* type = find_object_type(name);
      ASSERT_NE(type, nullptr) << name;
      EXPECT_NE(dynamic_cast<path_mover*>(type->make().get()), nullptr) << name;
    }
  }
}

TEST(brick_wall, bursts_into_bricks_that_fall_out_of_sight) {
  test_game game;
  enter(game, "S..w", "mark w brick_wall");
  game.the<brick_wall>().burst_brick_wall(game.w);
  EXPECT_FALSE(game.w.exists<brick_wall>());
  EXPECT_EQ(game.count("brick_wall_brick"), 3);
  // Four seconds must be enough for the three bricks to leave the stage and be removed, so that
  // they do not pile up.
  game.run(240);
  EXPECT_EQ(game.count("brick_wall_brick"), 0);
}

}  // namespace
}  // namespace quorbel
