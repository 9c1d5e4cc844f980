/*
 * Plays the ending in its different forms and checks the camera, the pile of children, the
 * colours, the credits and the falling burger one by one. The first test uses the real room with
 * its controller swapped by enter_ending; the others build a tall room of water with sea and add
 * only the objects they need. Most then run to an exact frame or until a condition holds. Frame
 * counts are the main evidence, so a change in timing anywhere in the sequence is likely to show
 * up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/object_type.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "stage/families.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/ending.h"
#include "story/ending_actors.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// The room `Ending` as its file has it, but with its controller and its pile as asked.
void enter_ending(test_game& game, const std::string& controller, bool baby_pile) {
  // The plan is copied, so the rooms' own plan stays as it was for the next test. The copy still
  // shares its placed instances, which are const, so the director is cloned, changed and put back
  // in place of the shared one.
  auto plan = std::make_shared<room_plan>(*game.w.rooms()->plan("Ending"));
  const object_type& director = *find_object_type("ending");
  for (std::shared_ptr<const instance>& placed : plan->placed) {
    if (&placed->type() != &director) continue;
    std::unique_ptr<instance> changed = placed->clone();
    // Settings are applied as text, in the form a room file gives them.
    director.find_setting("controller")->apply(*changed, {controller});
    director.find_setting("baby_pile")->apply(*changed, {baby_pile ? "true" : "false"});
    placed = std::move(changed);
  }
  game.w.enter_room(plan);
}

bool at_title(const test_game& game) { return game.w.room().name == "Title"; }

// A tall room of water with the hero and children in it, and ground at the bottom; a controller
// or a camera is added by each test.
std::string sea(const std::string& more) {
  // The added lines go in before the panel, so they must end in a newline of their own. The 98
  // open rows and 2 rows of ground make 100 rows of 32 pixels, the 3200 of the room's height, with
  // the ground's top at 3136.
  std::string room =
      "size 960 3200\nplace ending_water 0 440\nplace cutscene_pibbet 480 2900\n" + more;
  room += "panel 0 0\n";
  for (int row = 0; row < 98; ++row) room += std::string(30, '.') + "\n";
  return room + std::string(30, '#') + "\n" + std::string(30, '#') + "\n";
}

TEST(ending, each_form_plays_from_entry_to_the_title) {
  struct form {
    std::string controller;
    bool baby_pile;
    int at_least;  // frames: the helicopter or the burger takes its time
    sound_id last_thud;
  };
  for (const form& each : std::vector<form>{{"p3_ending", false, 5000, "snd_splash"_sound},
                                            {"p2_ending", false, 600, "snd_splash"_sound},
                                            {"ending_old", false, 2500, "snd_splash"_sound},
                                            {"p3_ending", true, 1500, "snd_big_thud"_sound}}) {
    SCOPED_TRACE(each.controller + (each.baby_pile ? " with the pile" : ""));
    test_game game;
    enter_ending(game, each.controller, each.baby_pile);
    const int frames = game.run_until([&] { return at_title(game); }, {}, 7000);
    // A run that never reaches the title returns -1 and fails here as well.
    EXPECT_GT(frames, each.at_least);
    EXPECT_TRUE(game.heard(each.last_thud));
    EXPECT_TRUE(game.heard("snd_ending_theme"_sound));
  }
}

// Shakes of these strengths once wore down to just below 0, and the camera stood still for good.
TEST(ending_camera, climbs_again_once_a_shake_has_died_away) {
  for (const double strength : {0.8, 1.1, 1.2}) {
    SCOPED_TRACE(strength);
    test_game game;
    game.enter(sea("place ending_camera 480 2900\n"), "Ending");
    game.run(30);
    auto& camera = game.the<ending_camera>();
    camera.shakeValue = strength;
    const double before = camera.rest.y;
    game.run(5);
    // The climb waits while the shake lasts, so the resting height has not changed after five
    // frames.
    EXPECT_EQ(camera.rest.y, before);
    game.run(10);
    // The strength must come to exactly 0, not merely near it, before the climb is measured. Ten
    // frames then lift the camera by ten steps of units(12).
    EXPECT_EQ(camera.shakeValue, 0);
    const double later = camera.y;
    game.run(10);
    EXPECT_NEAR(camera.y, later - 10 * units(12), 1e-9);
  }
}

// Arrived at once, since it starts above the water's target; the helicopter comes 300 frames on,
// and the camera climbs to meet it and stops.
TEST(ending_camera, pops_the_family_out_and_calls_the_helicopter_down) {
  test_game game;
  game.enter(sea("place ending_exit_baby 400 470 delay=0.5\nplace ending_exit_pibbet 480 490\n"
                 "place ending_camera 480 270\n"),
             "Ending");
  game.run(1);
  const auto& camera = game.the<ending_camera>();
  EXPECT_TRUE(camera.at_end);
  EXPECT_TRUE(game.heard("snd_splash"_sound));
  game.run(30);
  // The delay of 0.5 seconds is 30 frames, so after 31 frames the child is still where it was
  // placed. Thirty frames later it has risen 50 pixels and the hero 56.
  EXPECT_EQ(game.the("ending_exit_baby").y, 470);
  game.run(30);
  EXPECT_EQ(game.the("ending_exit_baby").y, 420);
  EXPECT_EQ(game.the("ending_exit_pibbet").y, 434);
  EXPECT_EQ(game.count("helicopter"), 0);
  // This makes 321 frames in all, just past the 300 at which the helicopter is called.
  game.run(260);
  EXPECT_EQ(game.count("helicopter"), 1);
  EXPECT_EQ(game.the("ending_exit_pibbet").sprite, "spr_pibbet_look_up"_sprite);
  EXPECT_GT(game.run_until([&] { return camera.at_end2; }, {}, 1000), 0);
  EXPECT_EQ(camera.vspeed, 0);
  EXPECT_GT(game.run_until([&] { return game.count("end_letter") == 1; }), 0);
  game.run(24);
  EXPECT_EQ(game.count("end_letter"), 3);
  // The title follows 360 frames after the first letter, and 24 of them have already gone by.
  EXPECT_NEAR(game.run_until([&] { return at_title(game); }, {}, 400), 360 - 24, 2);
}

// The rows hold 13, 11, 9, 7 and 5 and then 3, centred on him, filled from either end in turn.
TEST(ending_pile, drops_the_children_in_rows_and_stops_at_the_swap) {
  constexpr int children = 70;  // more than can drop before the swap
  std::string more = "place ending 0 0 controller=p3_ending baby_pile=true\n";
  // The children start on one spot, so any spread in their places comes from the drop itself.
  for (int i = 0; i < children; ++i) more += "place cutscene_baby 40 200\n";
  test_game game;
  game.enter(sea(more), "Ending");
  auto& hero = game.the<cutscene_pibbet>();
  std::vector<std::uint32_t> seen;
  std::vector<double> dropped;
  // The condition also does the recording, as it is called while the frames go by. A child counts
  // as dropped once its depth is instances2, and its serial keeps it from being noted twice. The
  // run stops at 45, which is five rows: 13 + 11 + 9 + 7 + 5.
  game.run_until([&] {
    for (const cutscene_baby& child : game.w.all<cutscene_baby>()) {
      if (child.depth != layers::instances2 || std::ranges::count(seen, child.serial()) > 0)
        continue;
      seen.push_back(child.serial());
      dropped.push_back(child.x);
    }
    return hero.bp_count == 45;
  });
  ASSERT_EQ(dropped.size(), 13u + 11 + 9 + 7 + 5);
  // Children lie 28 pixels apart. The first row fills from the left, from -6 to +6 places about
  // the hero, and the second from the right, from +5 to -5; entries 12 and 13 are where the
  // direction turns.
  EXPECT_EQ(dropped.front(), hero.x - 6 * 28);
  EXPECT_EQ(dropped.at(12), hero.x + 6 * 28);
  EXPECT_EQ(dropped.at(13), hero.x + 5 * 28);
  EXPECT_EQ(dropped.at(23), hero.x - 5 * 28);

  // At the swap each cutscene_baby gives way to an ending_exit_baby, including those still waiting
  // to drop, so all 70 are found again although fewer had fallen.
  const int to_swap = game.run_until([&] { return game.count("cutscene_baby") == 0; });
  EXPECT_GT(to_swap, 0);
  EXPECT_EQ(hero.baby_pile_number, 0);
  EXPECT_LT(hero.bp_count, children);
  EXPECT_EQ(game.count("ending_exit_baby"), children);
  const int dropped_in_all = hero.bp_count;
  game.run(120);
  // Nothing more may drop after the swap, even with children left over.
  EXPECT_EQ(hero.bp_count, dropped_in_all);
  EXPECT_EQ(hero.sprite, "spr_pibbet_walk_left"_sprite);
}

TEST(ending_pile, waits_for_a_room_that_arms_it) {
  test_game game;
  // The director is placed without baby_pile, so even after 1200 frames the hero still struggles
  // and the child has not been swapped.
  game.enter(sea("place ending 0 0 controller=p3_ending\nplace cutscene_baby 480 2800\n"),
             "Ending");
  game.run(1200);
  EXPECT_EQ(game.the<cutscene_pibbet>().sprite, "spr_pibbet_struggle"_sprite);
  EXPECT_EQ(game.count("cutscene_baby"), 1);
}

// Which child takes which colour: the special ones stand in for the cycle, in their own places.
TEST(ending_controllers, colour_the_children_by_a_cycle_of_five_with_special_ones) {
  struct casting {
    std::string controller;
    bool possum;
    std::vector<int> colours;  // of the first 35 children
  };
  const auto cycled = [](const std::vector<std::pair<int, int>>& specials, int offset) {
    std::vector<int> colours;
    // Children count from 1: the seventh gets (7 - 1) % 5 + 1 = 2, or 8 with an offset of 6. A
    // special colour replaces its own place without shifting the cycle, so after a special twelfth
    // the thirteenth is still 3.
    for (int k = 1; k <= 35; ++k) colours.push_back((k - 1) % 5 + 1 + offset);
    for (auto [at, colour] : specials) colours.at(at - 1) = colour;
    return colours;
  };
  for (const casting& each :
       std::vector<casting>{{"p2_ending", false, cycled({{12, 13}, {22, 14}, {33, 12}}, 0)},
                            {"p2_ending", true, cycled({}, 6)},
                            {"p3_ending", false, cycled({{23, 13}, {32, 14}}, 0)},
                            {"p3_ending", true, cycled({{23, 13}, {32, 14}}, 0)}}) {
    SCOPED_TRACE(each.controller + (each.possum ? " as the possum" : ""));
    std::string more = "place ending 0 0 controller=" + each.controller + "\n";
    for (int i = 0; i < 35; ++i)
      more += "place cutscene_baby " + std::to_string(40 + 20 * i) + " 200\n";
    test_game game;
    // Must be set before the room is entered, because the colours are read straight afterwards
    // without running a frame.
    globals(game.w).possum_mode = each.possum;
    game.enter(sea(more), "Ending");
    std::vector<int> colours;
    for (const cutscene_baby& child : game.w.all<cutscene_baby>()) colours.push_back(child.colour);
    EXPECT_EQ(colours, each.colours);
    const cutscene_baby& first = game.the<cutscene_baby>();
    const bool jumping = first.sprite == "spr_baby1_left_jump"_sprite ||
                         first.sprite == "spr_baby1_right_jump"_sprite;
    // The children start in a jump except with p2_ending in possum mode.
    EXPECT_EQ(jumping, !(each.possum && each.controller == "p2_ending"));
  }
}

// Each line is centred, its letters side by side; the next pair waits until this one has gone.
TEST(ending_credits, fly_in_centred_a_pair_at_a_time) {
  for (const std::string controller : {"p3_ending", "ending_old"}) {
    SCOPED_TRACE(controller);
    test_game game;
    game.enter(sea("place ending 0 0 controller=" + controller + "\n"), "Ending");
    const auto& roll = game.the<ending_credits>();
    // The first pair of lines is due on frame 90, so it must still be missing on frame 89.
    game.run(89);
    EXPECT_EQ(roll.credits_item_count, 0);
    game.run(1);
    EXPECT_EQ(roll.credits_item_count, 1);
    game.run(150);
    const std::string& name = roll.credits.front();
    const std::string& title = roll.credits_titles.front();
    // There is one letter object for each character of the name and of the title, spaces included.
    ASSERT_EQ(game.count("area_clear_letter"), static_cast<int>(name.size() + title.size()));
    double left = 1e9;
    double right = -1e9;
    for (const instance& letter : game.w.all(find_object_type("area_clear_letter")->key)) {
      if (letter.y < roll.text_y) continue;  // the title's
      left = std::min(left, letter.x);
      right = std::max(right, letter.x);
    }
    // A letter's x is its left edge, so the width of the last character is added to reach the end
    // of the line before taking its middle.
    const double last_width = text_width("cutscene_font_shadow"_font, name.substr(name.size() - 1));
    EXPECT_NEAR((left + right + last_width) / 2, globals(game.w).screen_width / 2.0, 0.5);
    // 240 frames have run so far, so the bound of 270 below stands for frame 510, which is 420
    // after the first pair. ending_old brings its second pair later than that, and p3_ending
    // sooner.
    const int next = game.run_until([&] { return roll.credits_item_count == 2; }, {}, 600);
    if (controller == "ending_old") {
      EXPECT_GT(next, 90 + 420 - 240);  // only once the letters are gone
    } else {
      EXPECT_LT(next, 90 + 420 - 240);
    }
  }
}

// It lands where it is below its ground, first frame or not; beyond the step it drops quietly.
TEST(ending_grumblebun, lands_once_with_a_thud_and_ends_the_ending) {
  test_game game;
  game.enter(sea("place ending_camera 480 2900\nplace ending_grumblebun 480 3000 ground_y=2950\n"),
             "Ending");
  // It is placed at 3000, already 50 pixels below its ground, so the first frame must lift it to
  // 2950 and count as the landing, with the thud and the shake.
  game.run(1);
  auto& burger = game.the<ending_grumblebun>();
  EXPECT_EQ(burger.y, 2950);
  EXPECT_TRUE(game.heard("snd_big_thud"_sound));
  EXPECT_EQ(burger.sprite, "spr_ending_grumblebun_land"_sprite);
  EXPECT_DOUBLE_EQ(game.the<ending_camera>().shakeValue, 1.1);
  // Clears the record so that the later check hears only what follows the landing.
  game.forget_sounds();
  // Past the step the burger sinks again, 10 pixels in 10 frames, without a second thud.
  burger.end_bit = true;
  burger.x = 1000;
  game.run(10);
  EXPECT_EQ(burger.y, 2960);
  EXPECT_FALSE(game.heard("snd_big_thud"_sound));
  // The title is due 258 + 360 = 618 frames from the start, and 1 + 10 have already run, which
  // leaves 607, give or take 2.
  EXPECT_NEAR(game.run_until([&] { return at_title(game); }, {}, 700), 258 + 360 - 11, 2);
}

}  // namespace
}  // namespace quorbel
