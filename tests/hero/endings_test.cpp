/*
 * Follows a stage to its end, by death or by reaching the goal, and checks the timing of what
 * comes after. A death freezes the stage for 30 frames, throws the hero off and then starts the
 * stage again. A goal goes through touch_goal, arrive and, where there is a conversation,
 * read_conversation, in that order, before a dance or a ride takes him away. Since the waits are
 * counted from one stage to the next, an extra frame run between two steps shifts the later
 * numbers.
 */
#include "frame/saving.h"
#include "hero/hero_test.h"
#include "stage/baby.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

class hero_endings : public hero_test {
 protected:
  // Zero frames is allowed, for he may already be exiting; a negative result means that he never
  // got there.
  void touch_goal() {
    ASSERT_GE(game.run_until([&] { return hero().exiting; }, {key::right}), 0);
  }
  int arrive() {
    return game.run_until([&] { return hero().exit_animation; });
  }

  void read_conversation() {
    ASSERT_GE(game.run_until([&] { return settings().dialog_box_open; }), 0);
    // The limit stops a dialog that will not close from hanging the test.
    for (int i = 0; i < 500 && settings().dialog_box_open; ++i) game.press(key::space);
  }
};

TEST_F(hero_endings, a_hazard_freezes_the_stage_then_restarts_it) {
  draw(8, 19, {"^"});
  stand();
  game.run_until([&] { return settings().gameover; }, {key::right});
  // Keeps a reference found while he sleeps, so that the same hero can be watched through the
  // freeze and the fall.
  const pibbet& victim = *game.w.first_even_asleep<pibbet>();
  const point died_at = victim.position();
  EXPECT_EQ(game.run_until([&] { return victim.position() != died_at; }), 30);
  EXPECT_DOUBLE_EQ(victim.hspeed, -units(16));
  EXPECT_EQ(game.run_until([&] { return game.heard("snd_transition_out"_sound); }), 48);
  EXPECT_GT(victim.y, floor_y);
  EXPECT_EQ(game.run_until([&] { return !settings().gameover; }), 96 + 1);
  EXPECT_TRUE(hero().buried());
}

TEST_F(hero_endings, a_save_that_ends_during_the_freeze_is_heard_after_it) {
  stand();
  auto& log = game.devices.log();
  log.lines.clear();
  save_game(game.w);
  hero().kill_hero(game.w);
  // 20 frames fall inside the 30-frame freeze, so the save has begun but its end must not be
  // reported yet. The 15 that follow make 35, which is past it.
  game.run(20);
  ASSERT_TRUE(log.mentions("saving..."));
  EXPECT_FALSE(log.mentions("save complete."));
  game.run(15);
  EXPECT_TRUE(log.mentions("save complete."));
}

TEST_F(hero_endings, a_spiky_block_or_a_bottomless_fall_kills) {
  // 432 is above the spiky block, and 1120 + 100 = 1220 is above the gap, where there is no floor
  // to land on.
  for (const double x : {432.0, floor_end + 100}) {
    stand("place medium_spiky_block 400 500");
    drop_at({x, 400});
    EXPECT_GT(game.run_until([&] { return settings().gameover; }), 0) << x;
  }
}

TEST_F(hero_endings, killed_while_buried_he_stays_dead) {
  bury();
  hero().kill_hero(game.w);
  // 35 frames outlast the freeze but end well before the restart, so the press that follows would
  // bring him out if he were still alive.
  game.run(35);
  game.press(key::space);
  game.run(30);
  EXPECT_FALSE(hero().has_entered);
  EXPECT_EQ(game.count("start_arrow"), 1);
}

TEST_F(hero_endings, he_stands_before_the_childs_face) {
  struct goal_case {
    const char* mark;
    const char* room;
    double spot;
  };
  // The child stands at 10 * 32 + 16 = 336. With C he stops to its left, and with D he passes it
  // and turns back. The cases draw over the same cell, so there is one child at a time.
  for (const auto [mark, room, spot] : {goal_case{"C", "Level1", 336 - 64},
                                        {"D", "Level2", 336 + 64},
                                        {"D", "Level24", 336 + 96}}) {
    draw(10, 19, {mark});
    stand("", "Forest", room);
    touch_goal();
    const int time = game.the<stage_logic>().timed_frames();
    // Once the goal is touched a death must have no effect, and the clock must stand still while
    // he walks to his spot.
    hero().kill_hero(game.w);
    arrive();
    EXPECT_NEAR(hero().x, spot, 4) << room;
    EXPECT_EQ(hero().shown_right, spot < 336);
    EXPECT_FALSE(hero().dead);
    EXPECT_EQ(game.the<stage_logic>().timed_frames(), time);
  }
}

TEST_F(hero_endings, kept_from_the_spot_he_arrives_where_he_is) {
  // The wall at x 352 cuts him off from the child's right side, where D wants him. He cannot get
  // there, so arrival has to come from a wait that runs out.
  draw(10, 15, {".#", ".#", ".#", ".#", "D#"});
  stand();
  touch_goal();
  EXPECT_EQ(arrive(), 241);
  read_conversation();
  EXPECT_TRUE(hero().dance.baby_dance_go);
}

TEST_F(hero_endings, a_cannon_that_brought_him_to_the_child_lets_him_out) {
  draw(20, 19, {"C"});
  stand("place barrel_cannon 400 300");
  drop_at({400, 270});
  game.run(30);
  // Brings the child to him while he is hidden in the cannon, so that the goal is met from inside.
  // He must become visible again and come down to the floor.
  game.the("baby").place(hero().position());
  ASSERT_GT(arrive(), 0);
  game.run(90);
  EXPECT_EQ(hero().alpha, 1);
  EXPECT_EQ(hero().y, standing_y);
}

TEST_F(hero_endings, the_dance_books_the_result_keeps_to_the_floor_and_flies_off) {
  // With the dialog already read, the dance follows arrival without a conversation. Hard mode
  // sends the result to hard_list.
  settings().dialog_read = settings().hard_mode = true;
  draw(10, 19, {"C"});
  stand("", "Sea", "Level7");
  hero().star_collected = true;
  touch_goal();
  arrive();
  EXPECT_EQ(game.run_until([&] { return hero().dance.baby_dance_go; }), 36);
  EXPECT_EQ(settings().highest_level, 7);
  EXPECT_EQ(settings().progress->hard_list, std::vector{7});
  EXPECT_EQ(settings().progress->stars_list, std::vector{7});

  const baby& child = game.the<baby>();
  for (int beat = 0; beat < 4; ++beat) {
    // The checks fall 28, 58, 88 and 118 frames into the dance. A drift in height or sideways
    // would show at one of these beats.
    game.run(beat == 0 ? 28 : 30);
    EXPECT_EQ(hero().y, standing_y) << beat;
    EXPECT_EQ(hero().hspeed, 0) << beat;
    EXPECT_EQ(child.bounds().bottom, floor_y - 1) << beat;
  }
  EXPECT_EQ(game.run_until([&] { return hero().dance.fly_off_screen; }), 31);
  game.run(10);
  // The frame in which flying was seen had already moved him once, so ten more make 11 steps of 14
  // pixels: 621 - 154 = 467.
  EXPECT_EQ(hero().y, standing_y - 11 * 14);
  EXPECT_EQ(child.vspeed, -14);
  EXPECT_EQ(game.count("trail_star"), 3);
}

TEST_F(hero_endings, the_hat_flies_home_and_he_dances_when_its_owner_has_gone) {
  draw(9, 19, {"h.....g"});
  stand("mark h grumblebun_hat\nmark g grumblebun_done");
  touch_goal();
  game.run(71);
  EXPECT_NEAR(game.the("grumblebun_hat").y, game.the("grumblebun_done").bounds().top - 4, 8);
  EXPECT_EQ(game.run_until([&] { return settings().dialog_box_open; }), 30);
  EXPECT_TRUE(hero().exit_animation);
  read_conversation();
  EXPECT_GT(game.run_until([&] { return hero().dance.fly_off_screen; }), 150);
  // The owner must be out of view, more than 64 pixels left of the camera, before the flight
  // starts.
  EXPECT_LT(game.the("grumblebun_done").x, settings().camerax - 64);
}

TEST_F(hero_endings, the_exit_burger_carries_him_through_the_wall) {
  draw(9, 19, {"g.....bm"});
  // The wall lies at columns 15 and 16, in the way of the ride, so getting beyond x 900 means that
  // he went through it.
  stand("mark g exit_grumblebun\nmark b brick_wall\nmark m brick_wall_mask");
  touch_goal();
  read_conversation();
  EXPECT_NEAR(game.run_until([&] { return hero().ride.exit_burg; }), 18 + 27, 1);
  EXPECT_EQ(game.run_until([&] { return hero().hspeed > 0; }), 60);
  EXPECT_EQ(game.the("exit_grumblebun").bounds().bottom, floor_y - 1);
  // This ending sets exit_go without the dance and leads to a cutscene room.
  EXPECT_EQ(game.run_until([&] { return hero().goal.exit_go; }), 240);
  EXPECT_EQ(game.count("brick_wall"), 0);
  EXPECT_GT(hero().x, 900);
  EXPECT_FALSE(hero().dance.baby_dance_go);
  game.run(60);
  EXPECT_EQ(game.w.room().name, "CutsceneMeadow");
}

}  // namespace
}  // namespace quorbel
