/*
 * Sets off springs, mushrooms, flippers, balloons, bubbles and barrel cannons and checks the
 * speed, flags, looks and timing that follow. Most tests build a playground around one object, its
 * subject, and either drop the hero onto it or call its touch, fling or release method directly.
 * They then run to the frame of a sound or a change of state and compare there, before the air can
 * alter the speed. The cannon tests that need a complete shot share one helper for boarding and
 * firing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/globals.h"
#include "mechanics/balloon.h"
#include "mechanics/balloon_hatch.h"
#include "mechanics/barrel_cannon.h"
#include "mechanics/big_bubble.h"
#include "mechanics/flipper.h"
#include "mechanics/spring.h"
#include "support/playground.h"

namespace quorbel {
namespace {

TEST(launchers, throw_the_hero_by_their_own_rules) {
  struct launch_case {
    std::string object;
    point speed;  // units
    bool springing;
    bool big_launch;
    sound_id sound;
  };
  // Negative y is up and positive x is to the right, so mushroom_left throws to the right and
  // flipper_left up and to the right.
  const launch_case cases[] = {
      {"spring", {0, -74}, true, false, "snd_spring_boing"_sound},
      {"big_spring", {0, -132}, true, false, "snd_spring_boing"_sound},
      {"mushroom_bottom", {0, -100}, true, true, "snd_bounce"_sound},
      {"mushroom_bottom strength=120", {0, -120}, true, true, "snd_bounce"_sound},
      {"tall_mushroom", {0, -100}, true, true, "snd_bounce"_sound},
      {"mushroom_left", {100, 0}, true, true, "snd_bounce"_sound},
      {"mushroom_right", {-100, 0}, true, true, "snd_bounce"_sound},
      {"flipper_left", {41, -82}, false, true, "snd_flipper"_sound},
      {"flipper_right", {-41, -82}, false, true, "snd_flipper"_sound},
      {"balloon", {0, -56}, true, false, "snd_balloon_pop"_sound},
      {"rotator_balloon", {0, -56}, true, false, "snd_balloon_pop"_sound},
      {"hatch_balloon", {0, -56}, true, false, "snd_balloon_pop"_sound},
      {"boss8_heart", {0, -56}, true, false, "snd_balloon_pop"_sound},
  };
  for (const auto& [object, speed, springing, big_launch, sound] : cases) {
    SCOPED_TRACE(object);
    playground game(object);
    hero_body& hero = game.drop_hero_onto(game.subject());
    game.run(1);
    // Taken away here, so that finding it set after the throw proves that the launcher gave it
    // back.
    hero.can_double_jump = false;
    // Before C++20 a lambda cannot capture a structured binding, so the sound goes in as a copy
    // under a name of its own. The speeds below are exact because the run ends on the very frame
    // of the launch.
    ASSERT_GT(game.run_until([&, awaited = sound] { return game.heard(awaited); }, {}, 60), 0);
    EXPECT_DOUBLE_EQ(hero.hspeed, units(speed.x));
    // The side mushrooms set no vertical speed, and what the hero has left from his fall is not
    // compared.
    if (speed.y != 0) {
      EXPECT_DOUBLE_EQ(hero.vspeed, units(speed.y));
    }
    EXPECT_EQ(hero.springing, springing);
    EXPECT_EQ(hero.big_launch, big_launch);
    EXPECT_TRUE(hero.can_double_jump);
  }
}

TEST(launchers, throw_a_mounted_hero_by_other_rules) {
  // Compared with a hero on foot, the spring goes from 74 to 96 and the big spring drops from 132
  // to 90, while the flipper doubles its 82. The hatch balloon and the mushroom keep their usual
  // strength.
  for (const auto& [object, speed] : {std::pair{"spring", -96},
                                      {"big_spring", -90},
                                      {"flipper_left", -164},
                                      {"balloon", -96},
                                      {"hatch_balloon", -56},
                                      {"mushroom_bottom", -100}}) {
    playground game(object);
    hero_body& hero = game.drop_hero_onto(game.subject());
    hero.riding = true;
    // He falls until the launcher acts, so the first frame with an upward speed is that of the
    // throw.
    game.run_until([&] { return hero.vspeed < 0; }, {}, 60);
    EXPECT_DOUBLE_EQ(hero.vspeed, units(speed)) << object;
  }
}

// It snaps to its full swing six frames after the hit, however far it had come, and eases back.
TEST(flippers, show_their_full_swing_and_are_ready_again_after_half_a_second) {
  playground game("flipper_right");
  auto& flipper = game.the<flippers>();
  flipper.fling(game.w, game.hero());
  game.run(5);
  // After five frames the swing must still be short of its full 30 degrees, which shows that the
  // sixth frame makes the jump.
  EXPECT_GT(flipper.angle, -30);
  game.run(1);
  EXPECT_EQ(flipper.angle, -30);
  double last = flipper.angle;
  // The angle is compared on each frame on the way, since it may only rise from -30 towards 0.
  // With the 6 frames before, the 24 counted here make 30, half a second.
  EXPECT_EQ(game.run_until([&] {
    EXPECT_GE(flipper.angle, last);
    last = flipper.angle;
    return !flipper.springing;
  }),
            24);
  EXPECT_EQ(flipper.angle, 0);
}

TEST(grow_shroom, becomes_a_tall_mushroom_on_the_same_footing) {
  playground game("grow_shroom");
  const instance& sprout = game.subject();
  // Worked out now because the sprout is gone after the loop, and its reference must not be read
  // then. The two mushrooms differ in height, so the foot is what has to match.
  const double foot = sprout.y + sprout.height();
  ASSERT_GT(game.run_until([&] { return game.count("grow_shroom") == 0; }), 0);
  const instance& grown = game.the("tall_mushroom");
  EXPECT_EQ(grown.y + grown.height(), foot);
}

TEST(spare_settings, are_taken_and_change_nothing) {
  for (const char* object :
       {"balloon rotator_object=true touch_to_start=true set_path=false",
        "rotator_balloon rotator_object=false set_path=true path_string=R4 move_speed=0.1",
        "swing delay=1 alternate_spikes=true", "float_crate has_spring=true",
        R"(barrel_cannon path_string="")", "balloon_generator middle_bottom=true ground_speed=25",
        "big_bubble_generator ground_go_left=true slow_speed=0"}) {
    playground game(object);
    const double placed = game.subject().x;
    game.run(30);
    // Only x is compared, since a float_crate bobs up and down by itself. The paths given here run
    // to the right, so one that started would show in x.
    EXPECT_EQ(game.subject().x, placed) << object;
    // Catches a float_crate that takes has_spring at its word.
    EXPECT_FALSE(game.w.exists<springs>()) << object;
  }
}

// A launcher placed in a look of its own keeps it: a spring through its bounces, a balloon as it
// grows back. `changing` is the look it bounces or grows in.
TEST(launchers, keep_the_look_they_were_placed_in) {
  struct look_case {
    std::string object;
    sprite_id resting;
    sprite_id changing;
  };
  const look_case cases[] = {
      {"spring", "spr_spring"_sprite, "spr_spring_springing"_sprite},
      {"spring sprite=spr_parasol", "spr_parasol"_sprite, "spr_parasol_springing"_sprite},
      // A look without frames of its own for bouncing or growing keeps still in them.
      {"spring sprite=spr_jester_box", "spr_jester_box"_sprite, "spr_jester_box"_sprite},
      {"balloon", "spr_balloon_normal"_sprite, "spr_balloon_appear"_sprite},
      {"balloon sprite=spr_butterfly", "spr_butterfly"_sprite, "spr_butterfly_appear"_sprite},
      {"balloon sprite=spr_parasol", "spr_parasol"_sprite, "spr_parasol"_sprite},
  };
  for (const auto& [object, resting, changing] : cases) {
    SCOPED_TRACE(object);
    playground game(object);
    instance& launcher = game.subject();
    EXPECT_EQ(launcher.sprite, resting);
    // The playground holds a single launcher, so a balloon anywhere means that the subject is one.
    // The cast below depends on this, as does the cast to springs in the other branch.
    if (game.w.exists<balloons>()) {
      auto& balloon = static_cast<balloons&>(launcher);
      balloon.touch(game.w, game.hero());
      game.run_until([&] { return !balloon.visible; }, {}, 60);
      // The balloon comes back 126 frames after it vanished, well within the limit of 200.
      game.run_until([&] { return balloon.visible; }, {}, 200);
      EXPECT_EQ(balloon.sprite, changing);
      // A look without growing frames is whole as soon as it shows, as with spr_parasol; the
      // others must still be growing on this frame.
      EXPECT_EQ(balloon.formed(), changing == resting) << "it bounces nobody while it grows";
      game.run_until([&] { return balloon.formed(); }, {}, 60);
    } else {
      game.drop_hero_onto(launcher);
      ASSERT_GT(game.run_until([&] { return game.heard("snd_spring_boing"_sound); }, {}, 60), 0);
      EXPECT_EQ(launcher.sprite, changing);
      game.run_until([&] { return !static_cast<springs&>(launcher).springing; }, {}, 120);
    }
    EXPECT_EQ(launcher.sprite, resting);
  }
}

TEST(spring, is_dead_on_a_falling_carrier_and_outlives_it) {
  playground game("rocket_stop");
  instance& carrier = game.subject();
  carried_spring load;
  spring& carried = load.mount(game.w, carrier);
  // Ties the spring to its carrier, whose fall then decides whether a touch counts.
  carried.crate = carrier;
  EXPECT_EQ(carried.bounds().bottom + 1, carrier.bounds().top);

  // A downward speed of 1 is enough to count as falling, so the touch that follows must do
  // nothing.
  carrier.vspeed = 1;
  carried.touch(game.w, game.hero());
  EXPECT_FALSE(carried.springing);
  // The spring must survive the removal and work as one that stands free, although it was tied to
  // something that no longer exists.
  game.w.remove(carrier);
  carried.touch(game.w, game.hero());
  EXPECT_TRUE(carried.springing);
}

TEST(balloon, pops_after_a_flash_and_grows_back) {
  playground game("balloon");
  auto& balloon = game.the<balloons>();
  balloon.touch(game.w, game.hero());
  // The flash lasts 6 frames, and the balloon then stays away for 126. Being visible again is not
  // yet being whole, so a touch at that moment is ignored.
  EXPECT_EQ(game.run_until([&] { return !balloon.visible; }), 6);
  EXPECT_EQ(game.run_until([&] { return balloon.visible; }), 126);
  balloon.touch(game.w, game.hero());
  EXPECT_FALSE(balloon.springing) << "it is still growing";
  game.run_until([&] { return balloon.formed(); });
  balloon.touch(game.w, game.hero());
  EXPECT_TRUE(balloon.springing);
}

TEST(balloon_hatch, releases_one_at_a_time_to_pop_on_the_ceiling) {
  playground game("balloon_hatch");
  auto& hatch = game.the<balloon_hatch>();
  // The second call comes 20 frames after the first, while the hatch is still busy, and adds
  // nothing. The third comes at 40 frames and is served.
  for (const int released : {1, 1, 2}) {
    hatch.release_balloon(game.w);
    game.run(20);
    EXPECT_EQ(game.count("hatch_balloon"), released);
  }
  const auto& first = game.the<balloons>();
  game.run_until([&] { return first.springing; });
  // The ceiling is one tile thick, so the balloon bursts with its top at the underside.
  EXPECT_NEAR(first.bounds().top, tile_size, 3);
}

TEST(big_bubble, carries_the_hero_to_the_ceiling) {
  playground game("big_bubble");
  hero_body& hero = game.drop_hero_onto(game.subject());
  ASSERT_GT(game.run_until([&] { return hero.in_bubble; }), 0);
  // The bubble is used up as it takes the hero in; from here on his own in_bubble flag tells of
  // the ride.
  EXPECT_EQ(game.w.count<big_bubble>(), 0);
  ASSERT_GT(game.run_until([&] { return !hero.in_bubble; }), 0);
  EXPECT_LT(hero.y, 2 * tile_size);
  EXPECT_EQ(game.count("bubble_overlay"), 0);
}

TEST(generators, level_off_under_an_open_sky) {
  test_game game;
  game.enter(R"(
    size 960 540
    place balloon_generator 100 400 frequency=1
    place big_bubble_generator 300 400 frequency=1
    place rocket 500 100
  )");
  // Twenty seconds let the stage reach a steady state, in which as many things leave it as are
  // made.
  game.run(1200);
  const int settled = game.w.count<poppable>();
  const int everything = game.w.count<instance>();
  EXPECT_GT(settled, 0);
  // Ten minutes make even a slow leak plain: one forgotten object a second would add 600.
  game.run(10 * 60 * frames_per_second);
  EXPECT_EQ(game.w.count<poppable>(), settled);
  EXPECT_NEAR(game.w.count<instance>(), everything, 5);
  EXPECT_EQ(game.count("rocket"), 0);
}

// Drops the hero in, waits until he may fire, and runs to the frame of the shot.
void take_a_shot(playground& game) {
  const auto& mouth = game.the<cannon_sensor>();
  game.drop_hero_onto(mouth);
  // A failed ASSERT ends this helper only, not the test that called it.
  ASSERT_GT(game.run_until([&] { return mouth.occupied; }), 0);
  game.run(60);
  game.run(1, {key::space});
  // The shot follows the press by a fixed delay, counted after the frame that ran with the key
  // held.
  ASSERT_EQ(game.run_until([&] { return !mouth.occupied; }), 12);
}

TEST(barrel_cannon, shoots_along_its_barrel_and_returns_to_rest) {
  struct aim_case {
    std::string settings;
    double direction;
    double rest_angle;
  };
  // The shot's direction is 90 plus the barrel's angle, and a starting_angle counts clockwise. So
  // 45 gives an angle of -45 and a shot at 45. A barrel at -180 that flips half round on entry
  // fires at 90, and a flip of -45 from rest turns it to 45, for a shot at 135.
  for (const auto& [settings, direction, rest_angle] :
       {aim_case{"starting_angle=45", 45, -45},
        {"starting_angle=180 flip_on_enter=true", 90, -180},
        {"flip_on_enter=true flip_distance=-45", 135, 0}}) {
    SCOPED_TRACE(settings);
    playground game("barrel_cannon " + settings);
    take_a_shot(game);
    // The air has had a frame to slow him.
    EXPECT_NEAR(game.hero().direction(), direction, 0.3);
    EXPECT_NEAR(game.hero().speed(), units(86), 0.1);
    game.run(31);
    EXPECT_EQ(game.subject().angle, rest_angle);
  }
}

TEST(barrel_cannon, spins_until_the_press_and_again_from_the_shot) {
  playground game("barrel_cannon turn_speed=100 starting_angle=180");
  const auto& barrel = game.the<barrel_cannon>();
  const auto& mouth = game.the<cannon_sensor>();
  game.drop_hero_onto(mouth);
  game.run(60);
  game.press(key::space);
  // Read after the press, when the barrel has stopped turning, so the hero must leave along this
  // aim although the shot is still to come.
  const double aim = barrel.aim();
  ASSERT_GT(game.run_until([&] { return !mouth.occupied; }), 0);
  // The remainder folds the difference into -180 to 180, so that 359.9 and 0.1 count as 0.2 apart.
  EXPECT_NEAR(std::remainder(game.hero().direction() - aim, 360), 0, 0.3);
  const double angle = barrel.angle;
  game.run(10);
  EXPECT_NEAR(barrel.angle - angle, 17.4, tolerance);
}

TEST(barrel_cannon, turns_in_exact_steps_however_short_the_wait) {
  for (const auto& [wait, frames] : {std::pair{"0.4", 24}, {"0.8", 48}}) {
    test_game game;
    game.enter(
        std::string("size 960 540\nplace barrel_cannon 99 99 p_rotate=true p_rotate_delay=") +
        wait);
    // Three waits and 24 frames for turning give three quarter turns, 3 * 90 = 270: 96 frames for
    // a wait of 0.4 and 168 for 0.8. The exact comparison allows no drift from adding up small
    // steps.
    game.run(3 * frames + 24);
    EXPECT_EQ(game.the<barrel_cannon>().angle, 270) << wait;
  }
}

TEST(barrel_cannon, runs_a_one_shot_path_once_for_each_entry) {
  playground game(
      "barrel_cannon starting_angle=90 path_string=U2 move_speed=0.3 "
      "touch_to_start=true no_path_repeat=true");
  const double placed = game.subject().y;
  // U2 is two tiles, 64 pixels. The second entry runs the path again from where the first left the
  // barrel, so the rises add up to 128.
  for (const int risen : {64, 128}) {
    take_a_shot(game);
    game.run(120);
    EXPECT_EQ(game.subject().y, placed - risen);
  }
}

}  // namespace
}  // namespace quorbel
