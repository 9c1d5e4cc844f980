/*
 * Checks how fast things fall in each stage type, and that a gib splashes once in a liquid and
 * keeps falling. The first test lets objects drop in a tall empty room and reads their vertical
 * speed; the second uses a small gib type of its own, whose contact handler calls the inherited
 * splash.
 */
#include "enemies/bouncing_gib.h"
#include "enemies/enemy_room.h"

namespace quorbel {
namespace {

// touch runs for contact with liquids and has no guard of its own, so the single splash asserted
// below depends on the code it calls.
struct splashing_gib : object<splashing_gib, bouncing_gib> {
  static void describe(kind<splashing_gib>& k) { k.area(16, 16).contact(&splashing_gib::touch); }
  void touch(world& w, liquids& /*pool*/) { splash(w); }
};
QUORBEL_OBJECT(splashing_gib);

TEST(gravity, is_light_only_in_the_stage_types_that_each_thing_feels) {
  struct fall {
    double pull;
    double cap;
  };
  struct faller {
    const char* type;
    fall usual, sea, space;
  };
  // Each pair is the gain in speed and then the top speed. Light fall halves the top speed from 48
  // to 24; lazy_loaf has half of either, 24 and 12.
  constexpr fall full{2, 48};
  constexpr fall light{0.9, 24};
  for (const auto& [type, usual, sea, space] : {faller{"chicken_leg", full, full, light},
                                                {"hotdog_sausage", full, full, {1, 24}},
                                                {"pizza_punk", full, full, full},
                                                {"idiot_icecream", full, light, full},
                                                {"freaky_fries", full, light, light},
                                                {"lazy_loaf", {2, 24}, {0.9, 12}, {2, 24}},
                                                {"sick_sundae", full, full, light},
                                                {"chase_maureen", full, full, light}}) {
    for (const auto& [stage_type, expected] :
         {std::pair{theme::forest, usual}, {theme::sea, sea}, {theme::space, space}}) {
      SCOPED_TRACE(testing::Message() << type << " in theme " << static_cast<int>(stage_type));
      test_game game;
      game.enter("size 960 2000");
      globals(game.w).stage_type = stage_type;
      instance& thing = game.w.create(type, {400, 1000}, 0);
      thing.y = 0;
      game.run(3);
      // Starting again from rest makes the speed after one frame equal to the pull alone. The 30
      // frames after that have to bring it to the cap and hold it there.
      thing.vspeed = 0;
      game.run(1);
      EXPECT_NEAR(thing.vspeed, acceleration(expected.pull), 1e-9);
      game.run(30);
      EXPECT_NEAR(thing.vspeed, units(expected.cap), 1e-9);
    }
  }
}

TEST(bouncing_gib, splashes_once_and_falls_on_through) {
  test_game game;
  globals(game.w).stage_type = theme::forest;
  game.enter("size 960 540\nplace hurt_area 0 300 wide=30 high=4");
  game.w.create<splashing_gib>({480, 200}, 0);
  ASSERT_GT(game.run_until([&] { return game.heard("snd_splash"_sound); }), 0);
  EXPECT_EQ(game.count("puff"), 3);
  // Clearing the record makes the last check ask only about sounds after the first splash, while
  // the gib sinks through the rest of the liquid.
  game.forget_sounds();
  EXPECT_GT(game.run_until([&] { return !game.w.exists<splashing_gib>(); }), 20);
  EXPECT_FALSE(game.heard("snd_splash"_sound));
}

}  // namespace
}  // namespace quorbel
