/*
 * Drives the map screens as a player would, by key, pad and touch, and checks where the walker or
 * the cursor ends up and which room opens. There are two kinds of map: trails that a walker
 * follows from node to node, and pages of level buttons under a light_frame. A test first writes
 * the player's progress to the globals, then opens the room, since the starting level and the open
 * levels follow from that progress. It then alternates short inputs with waits until the walker
 * has settled or the room has changed. Times, captions and streaks are checked by direct calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "frame/globals.h"
#include "screens/borders.h"
#include "screens/run_result.h"
#include "screens/screen_game.h"
#include "stage/transitions.h"
#include "story/level_button.h"
#include "story/light_frame.h"
#include "story/map_badges.h"
#include "story/map_times.h"
#include "story/opibbet.h"
#include "story/overworld.h"
#include "story/overworld_camera_old.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// A test game with the map's usual moves. Tests that tap choose android as the system; the others
// run as windows.
struct map_game : test_game {
  explicit map_game(operating_system system = operating_system::windows) : test_game(system) {}

  game_globals& g() { return globals(w); }
  opibbet& walker() { return the<opibbet>(); }

  // The 60 frames let the room finish opening before any input. Progress has to be set before this
  // call, and a test that watches the opening itself enters the room directly.
  void open(std::string_view room = "MapForest") {
    w.enter_room(room);
    run(60);
  }

  // Runs until the walker stands still on a level node.
  int settle() {
    // Gives 0 if he already stands still on a node, and gives up after 600 frames. Callers that
    // depend on his arrival check that the result is at least 0. Both conditions are needed, as he
    // may pass over a node or be held still elsewhere.
    return run_until([&] { return walker().on_level_node && walker().can_move; }, {}, 600);
  }

  // The button is down for one frame and up for the next, so a second call counts as a new press
  // and not as a held button.
  void press_pad(pad_button button) {
    input_state held;
    held.pads[0].connected = true;
    held.pads[0].buttons.set(button);
    run(1, held);
    run(1);
  }

  // A press, and time for the cursor to be ready for the next.
  void step_cursor(key which) {
    press(which);
    run(6);
  }

  // The point is measured from the view's top left corner, not the room's. For something placed in
  // the room, subtract the screen's corner first.
  void tap(point in_view) {
    input_state held;
    held.touches[0] = {true, in_view};
    run(1, held);
    run(1);
  }
};

TEST(map_times, totals_skip_the_placeholder_and_read_bad_text_as_ten_minutes) {
  // Entry 0 is a placeholder, which leaves 366 entries: 366 x 10 minutes = 3660 minutes = 61
  // hours. The total reads hours, minutes, seconds, hundredths.
  std::vector<std::string> times(367, "10:00.00");
  EXPECT_EQ(total_time_string(times), "61:00:00:00") << "366 stages of ten minutes";
  times[0] = "99:99.99";
  EXPECT_EQ(total_time_string(times), "61:00:00:00") << "entry 0 is no stage";

  // A valid time has two digits in each part and fewer than 60 seconds: 09:59.99 is 9 x 6000 + 59
  // x 100 + 99 = 59999. Whatever breaks the form, empty text included, counts as 60000, which is
  // ten minutes.
  const struct {
    std::string_view text;
    int hundredths;
  } cases[] = {{"00:12.34", 1234},  {"09:59.99", 59999}, {"", 60000},        {"12:3", 60000},
               {"ab:cd.ef", 60000}, {"00:75.00", 60000}, {"1:02.03", 60000}, {"-1:00.00", 60000}};
  for (const auto& each : cases) EXPECT_EQ(hundredths_in(each.text), each.hundredths) << each.text;

  // Entry 0 is skipped, entry 1 gives 6203 hundredths and the garbage in entry 2 gives 60000.
  // Together they make 66203, or 11 minutes 2.03 seconds.
  times.assign(3, "garbage");
  times[1] = "01:02.03";
  EXPECT_EQ(total_time_string(times), "00:11:02:03");
}

TEST(overworld, opens_the_screen_once) {
  map_game game;
  game.w.enter_room("MapForest");
  int openings = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Clearing the sounds before each frame makes the check below speak of that frame alone, so a
    // sound started twice would be counted twice.
    game.forget_sounds();
    game.run(1);
    if (game.heard("snd_transition_in"_sound)) ++openings;
  }
  EXPECT_EQ(openings, 1);
}

TEST(overworld, unlocks_possum_mode_at_43_stars_and_saves_once) {
  // The two counts lie on either side of the threshold, so an unlocking one star early or late
  // fails.
  for (const int stars : {42, 43}) {
    map_game game;
    for (int level = 1; level <= stars; ++level)
      game.g().progress.edit().stars_list.push_back(level);
    game.open();
    EXPECT_EQ(game.g().possum_mode_unlocked, stars == 43);
    EXPECT_EQ(game.the<overworld>().stars_string, std::to_string(stars) + "/43");
  }
}

TEST(overworld, drifts_the_clouds_and_wraps_them_at_their_width) {
  const struct {
    std::string_view room;
    int every;
    int width;
  } cases[] = {{"MapDesert", 9, 930}, {"MapPort", 3, 960}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.room);
    map_game game;
    game.w.enter_room(each.room);
    game.run(1);
    auto& controller = game.the<overworld>();
    const int before = controller.clouds_pos;
    // Ten whole periods hold exactly ten steps wherever in a period the count begins, so the frame
    // already run does not matter.
    game.run(each.every * 10);
    EXPECT_EQ(controller.clouds_pos - before, 10);
    // The full width is the same place as 0, so the next step from 930 gives 1, neither 931 nor 0.
    controller.clouds_pos = each.width;
    game.run(each.every);
    EXPECT_EQ(controller.clouds_pos, 1);
  }
}

TEST(overworld, captions_only_the_framed_pages) {
  EXPECT_EQ(world_caption("MapForest"), "");
  EXPECT_TRUE(world_caption("MapSea").ends_with("SEA"));
  EXPECT_TRUE(world_caption("MapJungle").ends_with("JUNGLE"));
}

TEST(walker, walks_from_level_to_level_by_keyboard_pad_and_touch) {
  map_game game(operating_system::android);
  game.g().highest_level = 3;
  game.open();
  ASSERT_GE(game.settle(), 0);
  EXPECT_EQ(game.walker().level_number, 1);

  game.run(1, {key::right});
  ASSERT_GE(game.settle(), 0);
  EXPECT_EQ(game.walker().level_number, 2);

  game.press_pad(pad_button::right);
  ASSERT_GE(game.settle(), 0);
  EXPECT_EQ(game.walker().level_number, 3);

  // The walker's centre is turned from room to view coordinates, then moved 90 pixels left,
  // towards level 2.
  const point beside_in_view = game.walker().centre() - game.g().screen().corner() + point{-90, 0};
  game.tap(beside_in_view);
  ASSERT_GE(game.settle(), 0);
  EXPECT_EQ(game.walker().level_number, 2) << "a tap to the left walks back";
}

TEST(walker, stops_where_the_levels_open_end) {
  map_game game;
  // The level after the highest one finished is open too, so with none finished he may stand on
  // level 1 and go no further.
  game.g().highest_level = 0;
  game.open();
  game.settle();
  game.run(30, {key::right});
  EXPECT_EQ(game.walker().level_number, 1) << "level 2 is not open yet";
  game.run(30, {key::left});
  EXPECT_EQ(game.walker().level_number, 1) << "nothing lies before level 1";
}

TEST(walker, enters_the_level_or_the_title_by_any_device) {
  const struct {
    operating_system system;
    int how;  // 0 Enter, 1 pad, 2 Esc, 3 home button
    std::string_view room;
  } cases[] = {{operating_system::windows, 0, "Level1"},
               {operating_system::windows, 1, "Level1"},
               {operating_system::windows, 2, "Title"},
               {operating_system::android, 3, "Title"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.how);
    map_game game(each.system);
    game.open();
    game.settle();
    switch (each.how) {
      case 0: game.press(key::enter); break;
      case 1: game.press_pad(pad_button::face1); break;
      case 2: game.press(key::escape); break;
      default: game.tap({40, 40});
    }
    EXPECT_TRUE(game.walker().hide_text && game.the<overworld>().hide_text);
    // The room changes at the start of the frame after its timer runs out.
    EXPECT_EQ(game.run_until([&] { return game.w.room().name != "MapForest"; }), 84);
    EXPECT_EQ(game.w.room().name, each.room);
  }
}

TEST(walker, starts_on_the_level_last_played_and_shows_its_badges) {
  map_game game;
  // He starts on level 3, which is in both lists, so the completed badge takes its hard form and
  // the star is shown won, to the right of it.
  game.g().last_stage_played = 3;
  game.g().highest_level = 3;
  game.g().progress.edit().stars_list = {3};
  game.g().progress.edit().hard_list = {3};
  game.open();
  game.settle();
  EXPECT_EQ(game.walker().level_number, 3);
  game.run(1);
  const auto& done = game.the<completed_badge>();
  const auto& won = game.the<star_badge>();
  EXPECT_EQ(done.sprite, "spr_hard_badge"_sprite);
  EXPECT_EQ(won.sprite, "spr_star_badge"_sprite);
  EXPECT_GT(won.xpos, done.xpos);

  game.run(1, {key::left});
  game.settle();
  game.run(1, {key::left});
  game.run(1);
  EXPECT_EQ(game.the<star_badge>().xpos, off_screen) << "level 1 has no star to win";
}

TEST(walker, walks_off_the_edge_into_the_next_room_and_back) {
  map_game game;
  game.g().highest_level = 20;
  game.g().last_stage_played = 10;
  game.open();
  game.settle();
  EXPECT_EQ(game.walker().level_number, 10);
  // One frame of the key is enough: he walks off the edge by himself and the room changes while no
  // key is held.
  game.run(1, {key::right});
  EXPECT_GT(game.run_until([&] { return game.w.room().name == "MapBeach"; }, {}, 200), 0);
  game.settle();
  EXPECT_EQ(game.walker().level_number, 11) << "he walks in to the first level by himself";

  game.run(1, {key::left});
  EXPECT_GT(game.run_until([&] { return game.w.room().name == "MapForest"; }, {}, 200), 0);
  game.settle();
  EXPECT_EQ(game.walker().level_number, 10) << "back from the right edge to the last level";
  // The flag must be down again once he has come in from the right, or it would still stand for a
  // later entrance.
  EXPECT_FALSE(game.g().map_enter_right);
}

// Each world's trail has a shape of its own, through bends, up and down; whichever way it turns,
// the key that points along it takes the walker on to the next level, and off the last one into
// the next world.
TEST(walker, every_trail_leads_level_by_level_into_the_next_world) {
  // Each world has ten levels. The first is where he is set down, and an empty next marks the
  // world that leads nowhere.
  const struct {
    std::string_view room;
    int first;
    std::string_view next;
  } worlds[] = {{"MapForest", 1, "MapBeach"},
                {"MapBeach", 11, "MapSnow"},
                {"MapSnow", 21, "MapCave"},
                {"MapCave", 31, "MapCastle"},
                {"MapCastle", 41, ""}};
  // The right way leaves the switch and shares the final return, so each of the four ways yields a
  // key.
  const auto key_for = [](map_way way) {
    switch (way) {
      case map_way::up: return key::up;
      case map_way::down: return key::down;
      case map_way::left: return key::left;
      case map_way::right: break;
    }
    return key::right;
  };
  for (const auto& each : worlds) {
    SCOPED_TRACE(each.room);
    map_game game;
    // With 50 levels finished no node is closed, so a stop on the way can only come from the trail
    // or the key.
    game.g().highest_level = 50;
    game.g().last_stage_played = each.first;
    game.open(each.room);
    ASSERT_GE(game.settle(), 0);
    std::vector<int> levels{game.walker().level_number};
    std::vector<map_way> ways;
    for (int level = each.first + 1; level < each.first + 10; ++level) {
      // The way is read anew at each node after he has settled, because it belongs to the place
      // where he stands and changes at bends.
      ways.push_back(game.walker().forward_direction);
      game.run(1, {key_for(ways.back())});
      ASSERT_GE(game.settle(), 0);
      levels.push_back(game.walker().level_number);
    }
    std::vector<int> in_order(10);
    std::iota(in_order.begin(), in_order.end(), each.first);
    EXPECT_EQ(levels, in_order);
    // If all nine ways were the same, the count of the first would equal the size, and pressing
    // one key throughout would have passed the test.
    EXPECT_NE(std::ranges::count(ways, ways.front()), std::ssize(ways)) << "a trail with a bend";

    game.run(1, {key_for(game.walker().forward_direction)});
    if (each.next.empty()) {
      game.run(120);
      EXPECT_EQ(game.w.room().name, each.room) << "the last world ends at its keep";
    } else {
      EXPECT_GT(game.run_until([&] { return game.w.room().name == each.next; }, {}, 400), 0);
    }
  }
}

TEST(light_frame, a_held_direction_steps_at_once_then_after_20_and_every_21_frames) {
  map_game game;
  // Every button on the page is open, so the cursor is not stopped by a closed level while the key
  // is held.
  game.g().highest_level = 20;
  game.open("MapJungle");
  auto& page = game.the<light_frame>();
  std::vector<int> steps;
  int last = page.list_selected;
  for (int frame = 0; frame < 70 && game.w.room().name == "MapJungle"; ++frame) {
    game.run(1, {key::right});
    if (page.list_selected != last) steps.push_back(frame);
    last = page.list_selected;
  }
  // The key acts on frame 0, again 20 frames later, and from then on every 21 frames: 20 + 21 =
  // 41, 41 + 21 = 62.
  EXPECT_EQ(steps, (std::vector<int>{0, 20, 41, 62}));
}

TEST(light_frame, the_cursor_stops_on_the_newest_open_level) {
  map_game game;
  // Four levels finished leave five open, at indices 0 to 4. Eight steps are more than enough to
  // reach the last of them and push against it.
  game.g().highest_level = 4;
  game.open("MapJungle");
  auto& page = game.the<light_frame>();
  for (int tap = 0; tap < 8; ++tap) game.step_cursor(key::right);
  EXPECT_EQ(page.level_number, 5);
  game.step_cursor(key::up);
  EXPECT_EQ(page.list_selected, 4) << "up from index 4 would pass the newest open level";
  game.step_cursor(key::left);
  game.step_cursor(key::up);
  EXPECT_EQ(page.list_selected, 3) << "index 3 has nowhere to go up";
}

TEST(light_frame, turning_forward_opens_the_next_page_on_its_first_button) {
  map_game game;
  game.g().highest_level = 20;
  game.g().last_stage_played = 10;
  game.open("MapJungle");
  EXPECT_EQ(game.the<light_frame>().level_number, 10);
  // Level 10 is the last button on this page, so a step to the right turns the page instead of
  // moving the cursor.
  game.press(key::right);
  // The room changes at the start of the frame after its timer runs out.
  EXPECT_EQ(game.run_until([&] { return game.w.room().name == "MapDesert"; }), 72);
  game.run(50);
  // The light_frame is looked up again after each change of room, since every page has its own.
  EXPECT_EQ(game.the<light_frame>().level_number, 11);
  game.press(key::left);
  EXPECT_GT(game.run_until([&] { return game.w.room().name == "MapJungle"; }), 0);
  game.run(50);
  EXPECT_EQ(game.the<light_frame>().level_number, 10) << "back onto the last button";
}

TEST(light_frame, starts_a_level_by_key_pad_or_finger_and_ignores_a_closed_one) {
  const struct {
    operating_system system;
    int how;  // 0 Enter, 1 pad, 2 finger
  } cases[] = {{operating_system::windows, 0},
               {operating_system::windows, 1},
               {operating_system::android, 2}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.how);
    map_game game(each.system);
    game.g().highest_level = 2;
    game.open("MapJungle");
    auto& page = game.the<light_frame>();
    // Indices start at 0, so on this page index 2 is level 3. The button's place in the room less
    // the screen's corner is where a finger finds it in the view.
    const auto in_view = [&](int index) {
      return game.w.get(page.button_list.at(index))->position() - game.g().screen().corner();
    };
    if (each.how == 2) {
      game.tap(in_view(5));
      EXPECT_FALSE(page.button_pressed) << "level 6 is closed";
      game.tap(in_view(2));
    } else {
      // These two steps end on index 2, the same button the finger taps, so one expected room
      // serves all three devices.
      game.step_cursor(key::right);
      game.step_cursor(key::down);
      each.how == 0 ? game.press(key::enter) : game.press_pad(pad_button::face1);
    }
    EXPECT_TRUE(page.button_pressed);
    EXPECT_GT(game.run_until([&] { return game.w.room().name != "MapJungle"; }), 0);
    EXPECT_EQ(game.w.room().name, "Level3");
  }
}

TEST(light_frame, the_toggles_switch_each_other_off) {
  map_game game;
  game.open("MapJungle");
  game.press(key::t);
  EXPECT_TRUE(game.g().timer_mode) << "the T key needs no unlocking";
  game.run(12);
  // Set by hand so that the P key finds two other modes on and has to switch both off.
  game.g().hard_mode = true;
  game.press(key::p);
  EXPECT_TRUE(game.g().possum_mode);
  EXPECT_FALSE(game.g().timer_mode || game.g().hard_mode);
  game.run(12);
  game.press(key::t);
  EXPECT_TRUE(game.g().timer_mode);
  EXPECT_FALSE(game.g().possum_mode);
}

TEST(level_button, shows_its_number_only_while_open_and_its_badges_once) {
  map_game game(operating_system::android);
  game.g().highest_level = 10;
  game.g().progress.edit().stars_list = {3};
  game.open("MapJungle");
  auto& page = game.the<light_frame>();
  auto& boss = *game.w.get(page.button_list[9]);
  EXPECT_EQ(boss.sprite, "spr_level_button_normal2_boss"_sprite);
  EXPECT_EQ(game.count("mob_completed_badge"), 10);
  EXPECT_EQ(game.count("mob_star_badge"), 1);
  // Ten levels are open; three have no star to win and one star is won, which leaves 10 - 3 - 1 =
  // 6 empty badges.
  EXPECT_EQ(game.count("mob_star_badge_empty"), 10 - 3 - 1) << "levels 1, 2 and 10 have no star";
  // Refreshing a button that already has its badge must not add another, so the count stays at 10.
  boss.refresh_level_button(game.w);
  EXPECT_EQ(game.count("mob_completed_badge"), 10);

  map_game fresh;
  fresh.open("MapDesert");
  auto& closed = *fresh.w.get(fresh.the<light_frame>().button_list[0]);
  EXPECT_EQ(closed.sprite, "spr_level_button_locked_light"_sprite) << "level 11 with none done";
}

TEST(walker, a_stage_from_the_map_on_another_day_leaves_the_streak_alone) {
  screen_game game;  // 1 January
  game.g().streak = 4;
  // Day 365 is the day before 1 January, so the streak is still alive and a run of today's stage
  // would extend it.
  game.g().last_streak_day = 365;
  game.g().played_from_map = true;
  // Stage 7 is not the stage of 1 January. Its time is still recorded, under its own number, but
  // the streak and its day stay as they were.
  judge_run(game.w, 7, 1234, "00:12.34");
  EXPECT_EQ(game.g().streak, 4);
  EXPECT_EQ(game.g().last_streak_day, 365);
  EXPECT_EQ(game.g().progress->best_times[7], "00:12.34");

  judge_run(game.w, 1, 1234, "00:12.34");
  EXPECT_EQ(game.g().streak, 5) << "today's stage still counts, from a map too";
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// The pieces that a map room may place: the older camera eases after the walker, a sixteenth of
// the gap a frame, and keeps its view inside the room; the right-hand strip stands as tall as the
// view and, like the corner, keeps its place on the screen.
TEST(map_extras, the_older_camera_eases_after_the_walker_and_the_strips_keep_to_the_view) {
  map_game game;
  game.open("MapForest");
  const game_globals& g = game.g();
  auto& camera = game.w.create<overworld_camera_old>({0, 0}, 0);
  auto& strip = game.w.create<obdr_right>({g.screen_width - 48.0, 0}, -1);
  auto& corner = game.w.create<obdr_corner_top_left>({-20, -30}, -1);
  EXPECT_DOUBLE_EQ(strip.height(), g.screen_height);

  opibbet& walker = game.walker();
  const double half_width = g.screen_width / 2.0;
  const double half_height = g.screen_height / 2.0;
  // Where the view's centre may lie. In a room 1200 across with a half view of 480 that is 480 to
  // 720. In a room of 800 the upper bound would be 320, below the lower one, which std::clamp does
  // not allow; the max raises it to 480 and the view stays at the room's start.
  const auto held = [&](double at, double half, double across) {
    return std::clamp(at, half, std::max(half, across - half));
  };
  // On creation the camera stands at its goal at once; the easing applies to later movement.
  EXPECT_DOUBLE_EQ(camera.x, held(walker.x, half_width, game.w.room().width));
  EXPECT_DOUBLE_EQ(camera.y, held(walker.y, half_height, game.w.room().height));
  walker.x = game.w.room().width;  // at the right end, beyond where the view may go
  const double before = camera.x;
  const double goal = held(walker.x, half_width, game.w.room().width);
  // Without a gap to close, the check on a sixteenth of it would pass for a camera that never
  // moves.
  ASSERT_GT(goal, before);
  game.run(1);
  EXPECT_NEAR(camera.x - before, (goal - before) / 16, 1e-9);
  EXPECT_DOUBLE_EQ(g.camerax, camera.x - half_width);
  // The strip and the corner keep the offsets they were created with, now added to the view's
  // corner after the camera has moved.
  EXPECT_DOUBLE_EQ(strip.x, g.camerax + g.screen_width - 48.0);
  EXPECT_DOUBLE_EQ(corner.y, g.cameray - 30);
}

}  // namespace
}  // namespace quorbel
