/*
 * Plays boss-room devices frame by frame in tiny sketched rooms: buttons with their lids, spikes,
 * flying debris and the crusher. A button is worked by dropping a crate on it, and the tests then
 * wait with run_until for a flag such as unlocked, hide or go before they compare positions.
 * Timings are in frames, 60 to a second. Debris removes itself, so it is watched through a handle
 * and not through its reference alone.
 */
#include <gtest/gtest.h>

#include "bosses/boss.h"
#include "bosses/boss3_crusher.h"
#include "bosses/boss_button.h"
#include "bosses/boss_spikes.h"
#include "mechanics/crates.h"
#include "mechanics/switch_blocks.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Two groups: a pair of buttons on channel 1 with its two lids, and one button on channel 2 with
// its lid. The lids stay when they open, so that closing them again shows.
struct arena : test_game {
  // The marks must come before the sketch that uses them, and more goes between the two so that a
  // test can add its own. The row lies at y 256 over a solid floor; a test that passes another row
  // can leave out the usual buttons and lids.
  explicit arena(const std::string& more = "", const std::string& row = "S.x.x.y..ppq.") {
    enter(
        "stage Forest\n"
        "mark x boss_button button_number=1\n"
        "mark y boss_button button_number=2\n"
        "mark p button_block button_number=1 boss_hole_sensor=true\n"
        "mark q button_block button_number=2 boss_hole_sensor=true\n" +
        more + sketch(8, {row, std::string(row.size(), '#')}));
  }

  // Counts from 0 in the world's order, so 0 and 1 are the pair on channel 1 and 2 is the single
  // button on channel 2. Throws when there are fewer, since a reference cannot stand for nothing.
  boss_button& button(int index) {
    int seen = 0;
    for (boss_button& each : w.all<boss_button>()) {
      if (seen++ == index) return each;
    }
    throw std::logic_error("no such button");
  }
  // Lids 0 and 1 belong to channel 1 and lid 2 to channel 2.
  button_block& block(int index) {
    int seen = 0;
    for (button_block& each : w.all<button_block>()) {
      if (seen++ == index) return each;
    }
    throw std::logic_error("no such block");
  }
  // The crate starts a row above the button and has to fall, so callers run some frames before
  // they look for a press.
  crate& weigh(const instance& button) { return w.create<crate>({button.x + 16, 7 * 32}, 0); }
  // Gives the frames waited from the call, not from the press, and gives up after 200.
  int until_open(button_block& lid) {
    return run_until([&] { return lid.passable(); }, {}, 200);
  }
};

TEST(boss_button, a_pair_needs_both_held_at_once_and_then_only_the_one_that_completed_it) {
  arena room;
  crate& first = room.weigh(room.button(0));
  room.run(30);
  EXPECT_TRUE(room.button(0).button_is_pressed);
  // With its partner up, a pressed button is not locked down: it rises again when the weight goes.
  room.w.remove(first);
  room.run(3);
  EXPECT_FALSE(room.button(0).button_is_pressed);

  room.weigh(room.button(0));
  room.run(30);
  crate& second = room.weigh(room.button(1));
  room.run_until([&] { return room.button(1).unlocked; }, {}, 60);
  // Read as soon as the pair is complete, to have the height from which this button sinks.
  const double rest = room.button(1).y;
  // The lids go one after another, 0.4 and 0.6 seconds on, and take 18 frames to open.
  EXPECT_EQ(room.until_open(room.block(0)), 24 + 18);
  // Counted from the moment the first lid stood open, so only the difference shows: 0.6 - 0.4
  // seconds is 12 frames.
  EXPECT_EQ(room.until_open(room.block(1)), 12);
  EXPECT_TRUE(room.button(1).hide);
  EXPECT_EQ(room.button(1).y, rest + boss_button::travel);
  EXPECT_FALSE(room.button(0).hide);
  EXPECT_TRUE(room.button(0).unlocked);

  // Group 2 lifts the completing button of group 1 and shuts group 1's lids, not its own.
  room.w.remove(second);
  // The crate on button 1 is taken away first, so nothing weighs that button down when group 2
  // lifts it.
  crate& other = room.weigh(room.button(2));
  room.run_until([&] { return room.button(2).unlocked; }, {}, 60);
  room.w.remove(other);
  EXPECT_FALSE(room.block(0).passable());
  EXPECT_GT(room.until_open(room.block(2)), 0);
  room.run(1);
  EXPECT_FALSE(room.button(1).hide);
  EXPECT_EQ(room.button(1).y, rest);

  // Now the one that completed group 1 does it alone.
  room.weigh(room.button(1));
  room.run_until([&] { return room.button(1).hide; }, {}, 60);
  EXPECT_GT(room.until_open(room.block(0)), 0);
  EXPECT_FALSE(room.block(2).passable());
}

TEST(boss_button, ignores_presses_while_held_and_sinks_for_good_at_a_boss_death) {
  arena room;
  // While held, a button does not even register the weight on it. After the release further down,
  // the same crate, still lying there, sets it off without a new press.
  hold_boss_buttons(room.w, true);
  room.weigh(room.button(2));
  room.run(30);
  EXPECT_FALSE(room.button(2).button_is_pressed);

  hold_boss_buttons(room.w, false);
  room.run_until([&] { return room.button(2).hide; }, {}, 60);
  // Both heights are taken just before the order to sink, one from a button already used and one
  // from a button still up. Nineteen frames later each must lie travel below its own.
  const double sunk = room.button(2).y;
  const double up = room.button(0).y;
  sink_boss_buttons(room.w);
  room.run(19);
  EXPECT_EQ(room.button(2).y, sunk + boss_button::travel);
  EXPECT_EQ(room.button(0).y, up + boss_button::travel);
  // A further second shows that no button comes up again.
  room.run(60);
  for (const boss_button& each : room.w.all<boss_button>()) EXPECT_TRUE(each.hide);
}

TEST(boss_spikes, floor_spikes_strike_18_frames_on_and_wall_spikes_48_once_at_a_time) {
  // The field out is the offset from rest at full reach: up for the floor spikes, and into the
  // room for those on the left and right walls.
  struct strike {
    const char* type;
    double wind_up;
    point out;
  };
  for (const auto& [type, wind_up, out] :
       {strike{"boss4_spikes", 18, {0, -64}}, strike{"boss5_spike_left", 48, {48, 0}},
        strike{"boss5_spike_right", 48, {-48, 0}}}) {
    arena room;
    const point rest{200, 300};
    // The cast is unchecked, so every type in the table has to derive from boss_spikes.
    auto& spikes = static_cast<boss_spikes&>(room.w.create(type, rest, 0));
    spikes.trigger_boss_spikes(room.w);
    // Stops one frame short of the strike, so that the sound must fall on exactly the next one:
    // frame 18 or 48.
    room.run(static_cast<int>(wind_up) - 1);
    EXPECT_FALSE(room.heard("snd_machine_move"_sound)) << type;
    room.run(1);
    EXPECT_TRUE(room.heard("snd_machine_move"_sound)) << type;
    room.run(30);
    spikes.trigger_boss_spikes(room.w);  // already out: nothing
    EXPECT_EQ(spikes.position(), rest + out) << type;
    // The flag go stays set through the wind-up, the strike and the return, and clears only with
    // the spikes back at rest. Until then a second trigger must change nothing.
    EXPECT_GT(room.run_until([&] { return !spikes.go; }, {}, 200), 20) << type;
    EXPECT_EQ(spikes.position(), rest) << type;
  }
}

TEST(boss_button, fires_its_arena_device_by_its_boss_value) {
  struct device {
    const char* more;
    bool fires;
  };
  // The spikes of boss 4 fire without a matching number, but those of boss 5 need the button's
  // own: 3 with 3 fires and 3 with 4 does not. In the last case the button's boss value is 1,
  // which leaves the spikes of boss 4 still.
  for (const auto& [more, fires] :
       {device{"mark z boss_button button_number=3 boss=4\nmark f boss4_spikes", true},
        {"mark z boss_button button_number=3 boss=5\nmark f boss5_spike_left button_number=3",
         true},
        {"mark z boss_button button_number=3 boss=5\nmark f boss5_spike_left button_number=4",
         false},
        {"mark z boss_button button_number=3 boss=1\nmark f boss4_spikes", false}}) {
    // This row has one button and one spike, so asking for the one of its type is unambiguous.
    arena room(more, "S.z...f.");
    room.weigh(room.the<boss_button>());
    // Long enough for the crate to land, and short enough that go is still set, since a strike
    // keeps it for more than 68 frames.
    room.run(40);
    EXPECT_EQ(room.the<boss_spikes>().go, fires) << more;
  }
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

TEST(boss_debris, a_drop_splats_where_it_first_lands_and_a_shard_bounces_on) {
  struct piece {
    const char* type;
    bool bounces;
  };
  for (const auto& [type, bounces] : {piece{"boss4_drop", false}, {"boss4_shard", true}}) {
    test_game room;
    room.enter("stage Forest\n" + sketch(8, {"S...............", "################"}));
    instance& made = room.w.create(type, {256, 200}, 0);
    made.hspeed = 0;
    // The handle gives null once the piece is removed, when the reference made may no longer be
    // read.
    const handle<instance> it(made);
    // Waits until the piece is well on its way down. Otherwise an upward start would pass for a
    // bounce in the next wait.
    room.run_until([&] { return made.vspeed > 0 && made.y > 240; }, {}, 120);
    // The handle is asked first, so that the speed is not read from a piece that is gone.
    room.run_until([&] { return room.w.get(it) == nullptr || made.vspeed < 0; }, {}, 120);
    EXPECT_EQ(room.w.get(it) != nullptr, bounces) << type;
    EXPECT_EQ(room.heard("snd_glass_bounce"_sound), bounces) << type;
  }
}

// Thrown at a wall, a drop splats on it as a shard does, rising or not: it does not stay stuck
// there for good.
TEST(boss_debris, a_drop_or_a_shard_that_meets_a_wall_bursts_on_it) {
  for (const char* type : {"boss4_drop", "boss4_shard"}) {
    test_game room;
    room.enter(
        "stage Cave\n" +
        sketch(0, {"..........#.....", "..........#.....", "..........#.....", "..........#.....",
                   "..........#.....", "..........#.....", "..........#.....", "..........#.....",
                   "S.........#.....", "################"}));
    // The wall's face is at x 320, 20 pixels away, so at 4 pixels a frame the piece meets it
    // within a few frames, well inside the limit of 30.
    instance& made = room.w.create(type, {300, 200}, 0);
    made.hspeed = 4;
    const handle<instance> it(made);
    // Clears what was heard so far, so the sound checked below must come from the burst.
    room.forget_sounds();
    EXPECT_GE(room.run_until([&] { return room.w.get(it) == nullptr; }, {}, 30), 0) << type;
    EXPECT_TRUE(room.heard(std::string_view(type) == "boss4_drop" ? "snd_splat"_sound
                                                                  : "snd_glass_bounce"_sound))
        << type;
  }
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

TEST(boss3_crusher, lands_224_below_waits_and_goes_back_or_stops_on_a_boss) {
  for (const bool boss_below : {false, true}) {
    arena room(std::string("mark z boss_button button_number=3 boss=3\n") +
                   (boss_below ? "mark k boss1\n" : ""),
               boss_below ? "S.z.......k." : "S.z.........");
    // Starts at y 0, so its y is also the distance it has fallen.
    auto& crusher = room.w.create<boss3_crusher>({320, 0}, 0);
    room.weigh(room.the<boss_button>());
    room.run_until([&] { return crusher.go; }, {}, 60);
    if (!boss_below) {
      room.run_until([&] { return !crusher.fall; }, {}, 120);
      EXPECT_EQ(crusher.y, 224);
      // Two seconds later it has not moved, so the wait at the bottom is longer than that.
      room.run(120);
      EXPECT_EQ(crusher.y, 224);
    } else {
      boss& target = room.the<boss>();
      // Puts the boss straight below the crusher, which must then stop 128 above him and not at
      // 224.
      target.x = 320;
      room.run_until([&] { return !crusher.fall; }, {}, 120);
      EXPECT_EQ(crusher.y, target.y - 128);
      EXPECT_TRUE(crusher.go);
    }
    // Both cases end alike: back at the top, with a single hurt area that has kept to the
    // crusher's position.
    EXPECT_GT(room.run_until([&] { return !crusher.go; }, {}, 300), 0);
    EXPECT_EQ(crusher.y, 0);
    EXPECT_EQ(room.count("boss3_crusher_hurt"), 1);
    EXPECT_EQ(room.the("boss3_crusher_hurt").position(), crusher.position());
  }
}

}  // namespace
}  // namespace quorbel
