/*
 * Checks cutscenes by running them frame by frame and looking at which objects exist, how they
 * look and what was heard. toy_scene is a small cast that exercises the rules of story_scene on
 * their own: the order of the children, possum mode and the ending. A parameterised suite then
 * puts the real rooms through the same two checks, played out and skipped. The remaining tests
 * follow single rooms through their own events. Most of them wait with run_until for a state and
 * then count frames from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "story/bus.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"
#include "support/test_game.h"

namespace quorbel {

// Eleven children, and a hero at frame 300 who has gone once he is past the middle of the view.
struct toy_scene : object<toy_scene, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_swamp_ambience"_sound, .children = 11, .lead_at = 300};
  }
  instance* bring_on(world& w) override { return &walk_in(w, {globals(w).screen().x, 525}, 200); }
  bool has_left(const world& w, const instance& lead) const override {
    // The comparison is strict, so a lead exactly on the centre line has not left yet.
    return lead.x > globals(w).screen().centre().x;
  }
};
QUORBEL_OBJECT(toy_scene);

namespace {

// Forty tiles by eighteen, with the ground's top at y = 544.
std::string toy_room() {
  // At 32 pixels a tile, the 17 rows of air put the ground at 17 × 32 = 544, and 40 columns make
  // the room 1280 wide.
  std::string room = "place cutscene_logic 0 0\nplace toy_scene 0 0\npanel 0 0\n";
  for (int row = 0; row < 17; ++row) room += std::string(40, '.') + "\n";
  return room + std::string(40, '#') + "\n";
}

int frames_to_landing(test_game& game, int limit = 2400) {
  // A scene that does not arrive within the limit gives -1, which fails both the exact comparisons
  // and the checks for more than 0.
  return game.run_until([&] { return game.w.room().name == "PQLanding"; }, {}, limit);
}

std::vector<int> colours_sent(test_game& game) {
  std::vector<int> colours;
  for (const cutscene_baby& child : game.w.all<cutscene_baby>()) colours.push_back(child.colour);
  return colours;
}

TEST(story_scene, sends_ten_children_round_the_colours_and_the_possum_last) {
  test_game game;
  game.enter(toy_room());
  // This is frame 138: 30 frames, then nine gaps of 12, by which time ten children are out. The
  // last is due 30 frames later, at 168, so the test looks after 29 more frames and again after
  // one more.
  game.run(30 + 12 * 9);
  // The colours run 2, 3, 4, 5, 1 and round again. Colour 6, the possum, is not part of the round.
  EXPECT_EQ(colours_sent(game), (std::vector<int>{2, 3, 4, 5, 1, 2, 3, 4, 5, 1}));
  game.run(29);
  EXPECT_EQ(game.count("cutscene_baby"), 10);
  game.run(1);
  EXPECT_EQ(colours_sent(game).back(), 6);
  const cutscene_baby* possum = nullptr;
  // The loop leaves the pointer on the last child that all() yields, the same one that back() read
  // above.
  for (const cutscene_baby& child : game.w.all<cutscene_baby>()) possum = &child;
  EXPECT_EQ(possum->sprite, "spr_baby6_right_jump"_sprite);
  // Another 100 frames bring nobody new, because the cast has eleven children and all are out.
  game.run(100);
  EXPECT_EQ(game.count("cutscene_baby"), 11);
}

TEST(story_scene, in_possum_mode_every_child_and_the_hero_is_a_possum) {
  test_game game;
  // The mode is set before the room is entered, so it already holds when the scene sends its first
  // child.
  globals(game.w).possum_mode = true;
  game.enter(toy_room());
  // One frame past lead_at, so the hero is on; the eleven children were all out by frame 168.
  game.run(301);
  // The parentheses matter: they make eleven sixes, where braces would make a list of the two
  // numbers 11 and 6.
  EXPECT_EQ(colours_sent(game), std::vector<int>(11, 6));
  EXPECT_EQ(game.the<cutscene_pibbet>().sprite, "spr_pposs_walk_right"_sprite);
}

// Every scene, once it finishes, goes on to the landing screen 54 frames later.
TEST(story_scene, ends_once_its_lead_has_gone_silences_itself_and_goes_to_the_landing_screen) {
  test_game game;
  game.enter(toy_room());
  EXPECT_TRUE(game.w.audio.playing("snd_swamp_ambience"_sound));
  // The hero has to be on before the wait below, which would otherwise end at once because no
  // cutscene_pibbet exists yet.
  game.run(300);
  game.run_until([&] { return game.w.first<cutscene_pibbet>() == nullptr; });
  EXPECT_FALSE(game.w.audio.playing("snd_swamp_ambience"_sound));
  EXPECT_EQ(frames_to_landing(game), 54 + 1);  // the room changes as the next frame begins
}

struct scene_case {
  const char* room;
  const char* heard;  // by the end
};

class every_scene : public testing::TestWithParam<scene_case> {};

TEST_P(every_scene, plays_to_the_landing_screen_untouched) {
  test_game game;
  game.w.enter_room(GetParam().room);
  // More than 0 rules out the -1 that run_until gives when time runs out.
  EXPECT_GT(frames_to_landing(game), 0);
  EXPECT_TRUE(game.heard(sound_named(GetParam().heard)));
}

TEST_P(every_scene, a_skip_closes_it_at_once_and_leaves_it_54_frames_later) {
  test_game game;
  game.w.enter_room(GetParam().room);
  game.run(30);
  game.press(key::enter);
  game.run(6);
  // The count below starts once this press has run both its frames, the one with the key held and
  // the one with it let go.
  game.press(key::enter);
  EXPECT_EQ(frames_to_landing(game), 54);
}

// Each row goes through both tests above, so sixteen rooms make 32 tests. A new scene needs one
// row: its room and a sound that must have been heard by the time it reaches the landing screen.
INSTANTIATE_TEST_SUITE_P(story, every_scene,
                         testing::Values(scene_case{"CutsceneJungle", "snd_bus_horn"},
                                         scene_case{"CutscenePibbet3Intro", "snd_bus_skid"},
                                         scene_case{"CutsceneIntro", "snd_baby_voice_a"},
                                         scene_case{"CutsceneDesert", "snd_bounce"},
                                         scene_case{"CutsceneMeadow", "snd_big_step_2"},
                                         scene_case{"CutsceneSewer", "snd_bounce"},
                                         scene_case{"CutsceneTemple", "snd_big_thud"},
                                         scene_case{"CutsceneSwamp", "snd_small_soft_thud"},
                                         scene_case{"CutsceneOffice", "snd_pibbet_voice_o_high"},
                                         scene_case{"CutsceneSpace", "snd_bounce"},
                                         scene_case{"CutsceneCastle", "snd_thud"},
                                         scene_case{"CutsceneSea", "snd_bounce"},
                                         scene_case{"CutscenePort", "snd_bounce"},
                                         scene_case{"CutsceneForest", "snd_bounce"},
                                         scene_case{"CutsceneSnow", "snd_boss_hurt"},
                                         scene_case{"CutsceneCave", "snd_bounce"}));

TEST(jungle, the_bus_drives_through_full_and_honks_once_past_the_middle) {
  test_game game;
  game.w.enter_room("CutsceneJungle");
  // The null check has to come first, since the<bus>() throws while there is no bus. The wait ends
  // on the first frame that finds the bus at 704 or beyond, and the horn is due exactly one frame
  // later.
  game.run_until([&] { return game.w.first<bus>() != nullptr && game.the<bus>().x >= 704; });
  EXPECT_FALSE(game.heard("snd_bus_horn"_sound));
  game.run(1);
  EXPECT_TRUE(game.heard("snd_bus_horn"_sound));
  EXPECT_EQ(game.count("bus_passenger"), 5);
  EXPECT_EQ(game.the("bus_passenger").y, game.the<bus>().y);
  // The children are aboard as bus_passenger objects, so none may be about on foot.
  EXPECT_EQ(game.count("cutscene_baby"), 0);
}

TEST(pibbet3_intro, the_children_board_the_bus_which_pops_them_up_and_drives_off) {
  test_game game;
  game.w.enter_room("CutscenePibbet3Intro");
  game.run(250);
  EXPECT_EQ(game.the<cutscene_pibbet>().sprite, "spr_pibbet_sleep"_sprite);
  game.run_until([&] { return game.w.first<bus>() != nullptr && game.the<bus>().hspeed == 0; });
  const bus& coach = game.the<bus>();
  EXPECT_TRUE(game.heard("snd_bus_brake"_sound));
  EXPECT_EQ(coach.sprite, "spr_bus"_sprite);
  // The passengers sit 22 below the bus's y while it waits. Popping up lifts them by 20, which
  // leaves them 2 below the height at which it stopped.
  const double waiting = game.the("bus_passenger").y;
  EXPECT_EQ(waiting, coach.y + 22);

  game.run_until([&] { return game.count("cutscene_baby") == 0; });
  game.run(100);
  EXPECT_EQ(game.the("bus_passenger").y, waiting - 20);
  EXPECT_EQ(game.the<bus>().sprite, "spr_bus_skid"_sprite);
  game.run(150);
  EXPECT_GT(game.the<bus>().hspeed, 0);

  game.run_until([&] { return game.w.first<bus>() == nullptr; });
  EXPECT_EQ(game.count("bus_passenger"), 0);
  // Nothing clears the sounds in this test, so heard() reaches back to its start and this wait
  // would end at once if the horn had already gone.
  game.run_until([&] { return game.heard("snd_bus_horn"_sound); });
  game.run(31);
  EXPECT_EQ(game.the<cutscene_pibbet>().sprite, "spr_pibbet_idle_right"_sprite);
}

// One who misses the bus must not go on steering for it once it has gone.
TEST(pibbet3_intro, a_child_left_behind_forgets_the_bus_and_hops_off) {
  test_game game;
  game.w.enter_room("CutscenePibbet3Intro");
  game.run_until(
      [&] {
        return game.w.first<bus>() != nullptr && game.the<bus>().sprite == "spr_bus_go"_sprite;
      },
      {}, 2000);
  // A late child is made by hand, 48 to the left of camerax, and given the bus as its goal just as
  // the bus takes its driving sprite.
  auto& straggler = game.w.create<cutscene_baby>({globals(game.w).camerax - 48, 512}, 0);
  straggler.bus = game.w.first<bus>();
  straggler.back_and_forth = true;
  game.run_until([&] { return game.w.first<bus>() == nullptr; });
  // ASSERT stops the test here if no child is left, as the lines below still read the straggler.
  ASSERT_EQ(game.count("cutscene_baby"), 1);
  EXPECT_FALSE(straggler.bus.assigned());
  EXPECT_FALSE(straggler.back_and_forth);
  const double from = straggler.x;
  game.run(60);
  // It must cover more than 60 pixels in 60 frames, so it has to keep moving right at over one
  // pixel a frame on average.
  EXPECT_GT(straggler.x, from + 60);
}

TEST(temple, the_children_come_back_possum_first_and_the_boulder_ends_it) {
  test_game game;
  game.w.enter_room("CutsceneTemple");
  // The condition is tried before any frame runs and the<>() throws when it finds nothing, so the
  // hero must be in the room from the start.
  game.run_until([&] { return game.the<cutscene_pibbet>().hspeed < 0; });
  EXPECT_EQ(game.the<cutscene_pibbet>().sprite, "spr_pibbet_walk_left"_sprite);
  // Stops on the first frame that has any child heading left. At that moment there must be exactly
  // one, and it must be the possum.
  game.run_until([&] {
    for (const cutscene_baby& child : game.w.all<cutscene_baby>()) {
      if (child.go_left) return true;
    }
    return false;
  });
  int returned = 0;
  for (const cutscene_baby& child : game.w.all<cutscene_baby>()) {
    if (child.go_left) {
      ++returned;
      EXPECT_EQ(child.colour, 6);
    }
  }
  EXPECT_EQ(returned, 1);
  EXPECT_GT(frames_to_landing(game), 0);
  EXPECT_TRUE(game.heard("snd_big_thud"_sound));
}

TEST(temple, holding_up_starts_it_again) {
  test_game game;
  game.w.enter_room("CutsceneTemple");
  game.run(100);
  // An empty stage shows that the room is back at its beginning, before any child has come on.
  game.run(2, {key::up});
  EXPECT_EQ(game.count("cutscene_baby"), 0);
}

TEST(swamp, the_gate_drops_behind_the_possum_and_the_father_backs_away) {
  test_game game;
  game.w.enter_room("CutsceneSwamp");
  // The height is noted before any frame runs, while the gate is still up. By the thud it must be
  // 128 lower, which is four tiles, with every child to the right of it.
  const double gate_up = game.the("cutscene_door").y;
  game.run_until([&] { return game.heard("snd_small_soft_thud"_sound); });
  EXPECT_EQ(game.the("cutscene_door").y, gate_up + 128);
  for (const cutscene_baby& child : game.w.all<cutscene_baby>()) {
    EXPECT_GT(child.x, game.the("cutscene_door").x);
  }

  game.run_until([&] { return game.the<cutscene_pibbet>().hspeed == 0; });
  EXPECT_NEAR(game.the<cutscene_pibbet>().x, game.w.room().width / 2.0, units(24) + 1);
  // A finished scene takes 54 frames to leave, so more than 108 means that this one goes on for
  // over 54 frames after he stops.
  EXPECT_GT(frames_to_landing(game), 108);
}

TEST(snow, the_first_child_frightens_the_fries_and_sends_it_spinning) {
  test_game game;
  game.w.enter_room("CutsceneSnow");
  // The snow must be there on entry, as the test has not run a frame yet.
  EXPECT_GE(game.count("snow_flake"), 24);
  game.run_until([&] { return game.count("exclamation") == 1; });
  EXPECT_TRUE(game.heard("snd_boss_voice_e_high"_sound));
  game.run_until([&] { return game.the("cutscene_fries").hspeed > 0; });
  EXPECT_EQ(game.the("cutscene_fries").sprite, "spr_fries_cutscene_right"_sprite);
  EXPECT_EQ(game.count("exclamation"), 0);
  // The spinning thing is an object of its own that replaces cutscene_fries, so the first appears
  // and the second is gone by the same frame.
  game.run_until([&] { return game.count("cutscene_fries_spin") == 1; });
  EXPECT_EQ(game.count("cutscene_fries"), 0);
}

TEST(space, every_possum_wears_a_helmet_and_they_all_do_in_possum_mode) {
  // Each pass builds a new game, so neither the mode nor the room carries over.
  for (const bool possums : {false, true}) {
    test_game game;
    globals(game.w).possum_mode = possums;
    game.w.enter_room("CutsceneSpace");
    game.run(250);
    EXPECT_EQ(game.count("possum_helmet"), possums ? 11 : 1);
  }
}

}  // namespace
}  // namespace quorbel
