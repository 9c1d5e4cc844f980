#include <gtest/gtest.h>

#include "frame/globals.h"
#include "platform/scripted/recorders.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Whichever pad is playing is the one whose rumble stops, and the screen leads to a real room.
TEST(possum_message, stills_the_playing_pad_and_goes_on_to_the_landing_screen) {
  test_game game;
  globals(game.w).playing_index = 2;
  game.devices.motors().set(0, 0.3, 0.3);
  game.devices.motors().set(2, 0.3, 0.3);
  game.w.enter_room("PossumMessage");
  game.run(1);
  EXPECT_EQ(game.devices.motors().now(2), (recorded_motors::setting{2, 0, 0}));
  EXPECT_EQ(game.devices.motors().now(0), (recorded_motors::setting{0, 0.3, 0.3}));

  game.run(299);
  EXPECT_TRUE(game.heard("snd_snore"_sound));
  EXPECT_GT(game.count("snooze_z"), 0);
  EXPECT_EQ(game.the("panic_run").sprite, "spr_panic_idle_right"_sprite);

  game.run(60);
  EXPECT_EQ(game.the("panic_run").sprite, "spr_panic_walk_right"_sprite);
  const int frames = game.run_until([&] { return game.w.room().name == "PQLanding"; });
  EXPECT_GT(frames, 25);  // it needs 500 pixels, and covers n (n + 1) / 2 in n frames
  EXPECT_LT(frames, 40);
}

}  // namespace
}  // namespace quorbel
