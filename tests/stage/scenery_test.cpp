/*
 * Checks that effects, weather and small animals appear, behave and go away as their surroundings
 * ask. Most tests build the same lawn with enter_lawn, changing the theme, the one object placed
 * on it or the room's name, and then run frames until something happens. The name matters as much
 * as the theme, since some objects look or act differently in rooms named as maps or cutscenes.
 */
#include <gtest/gtest.h>

#include "stage/decor.h"
#include "stage/effects.h"
#include "stage/ground_critters.h"
#include "stage/hero_body.h"
#include "stage/puff.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

void enter_lawn(test_game& game, const std::string& theme, const std::string& type,
                const std::string& room = "Test") {
  // The letter o in the drawing stands for the type under test, to the right of the hero on the
  // same ground, so holding right brings him toward it.
  game.enter("stage " + theme + "\nmark o " + type + R"(
    panel 0 0
    #............................#
    #............................#
    #.S.................o........#
    ##############################
    ##############################
  )",
             room);
}

TEST(effects, an_explosion_ends_in_thirty_puffs_and_leaves_nothing) {
  test_game game;
  game.enter("size 960 540\nplace explosion 100 100");
  // Serials follow the order of creation, so they count what was made: four instances after the
  // explosion, then thirty puffs, then the puff created below. One instance more or fewer would
  // shift the last number.
  const std::uint32_t last_fire = game.the<explosion>().serial() + 4;
  ASSERT_GT(game.run_until([&] { return !game.w.exists<decor>(); }), 0);
  EXPECT_EQ(game.w.create<puff>({}, 0).serial(), last_fire + 30 + 1);
}

TEST(effects, each_lasts_its_own_time) {
  const std::pair<std::string, int> lives[] = {
      {"white_flash", 25}, {"snooze_z", 54}, {"floating_heart", 36}};
  for (const auto& [type, frames] : lives) {
    test_game game;
    game.enter("size 960 540\nplace " + type + " 100 100");
    EXPECT_EQ(game.run_until([&] { return !game.w.exists<decor>(); }), frames) << type;
  }
}

TEST(weather, follows_the_theme) {
  const std::pair<std::string, std::string> skies[] = {
      {"Snow", "snow_flake"}, {"Meadow", "leaf"}, {"Sea", "sea_shader"}, {"Desert", "heat_shader"}};
  for (const auto& [theme, own] : skies) {
    test_game game;
    enter_lawn(game, theme, "prop");
    game.run(300);
    // Looks for all four kinds in each theme, so a theme fails if its own weather is absent or if
    // another's appears.
    for (const auto& [other_theme, type] : skies) EXPECT_EQ(game.count(type) > 0, type == own);
  }
}

TEST(critters, stay_near_home_until_the_hero_comes_and_then_leave_for_good) {
  for (const char* type : {"critter_mouse", "crow", "bird_1"}) {
    test_game game;
    enter_lawn(game, "Castle", type);
    const instance& animal = game.the(type);
    const double home = animal.x;
    // run_until returns -1 when its condition is not met within its frame limit, so here -1 means
    // the animal never strayed more than 64 pixels from home.
    EXPECT_EQ(game.run_until([&] { return std::abs(animal.x - home) > 64; }), -1) << type;
    game.emerge();
    EXPECT_GT(game.run_until([&] { return game.count(type) == 0; }, {key::right}), 0) << type;
  }
}

TEST(critters, are_tame_on_the_maps) {
  for (const std::string room : {"Test", "MapSewer"}) {
    test_game game;
    enter_lawn(game, "Sewer", "critter_mouse", room);
    // The mouse is put right on top of the hero, where it squeaks in an ordinary room and must
    // keep quiet on a map.
    game.the("critter_mouse").place(game.the<hero_body>().position());
    game.run(2);
    EXPECT_EQ(game.heard("snd_mouse"_sound), room == "Test");
  }
}

TEST(flies, take_their_look_from_the_room_before_the_theme) {
  // The theme is Jungle each time. The room called Test shows the look the theme gives, and the
  // other two names override it.
  const std::pair<std::string, sprite_id> looks[] = {{"Test", "spr_firefly"_sprite},
                                                     {"MapDesert", "spr_fly_black"_sprite},
                                                     {"CutsceneTemple", "spr_fly_white"_sprite}};
  for (const auto& [room, look] : looks) {
    test_game game;
    enter_lawn(game, "Jungle", "flies", room);
    game.run(30);
    EXPECT_EQ(game.the("flies").sprite, look) << room;
  }
}

TEST(decor, a_chest_stays_behind_menus_and_transitions) {
  test_game game;
  enter_lawn(game, "Castle", "chest");
  // A greater depth is drawn further back.
  EXPECT_GT(game.the("chest").depth, layers::front_top);
}

TEST(critters, a_crab_digs_in_and_comes_back_to_its_own_height) {
  test_game game;
  enter_lawn(game, "Beach", "crab");
  const instance& crab = game.the("crab");
  const double rest = crab.y;
  game.emerge();
  // This has to be an assertion: a crab that never dug down 32 pixels would pass the check of its
  // return without having moved.
  ASSERT_GT(game.run_until([&] { return crab.y == rest + 32; }, {key::right}), 0);
  game.run(400, {key::left});
  EXPECT_EQ(crab.y, rest);
}

}  // namespace
}  // namespace quorbel
