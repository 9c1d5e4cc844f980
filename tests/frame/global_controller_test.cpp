/*
 * Sign-outs, lost pads, system pauses and suspends are scripted on the device to check when the
 * game freezes and what lets it go on. Rumble and achievements are checked by what reaches the
 * device or the audio commands. Device changes take effect through the frames run after them, so
 * the number and order of those frames is part of each test.
 */
#include "frame/global_controller.h"

#include <gmock/gmock.h>

#include "frame/accounts.h"
#include "frame/achievements.h"
#include "frame/globals.h"
#include "frame/intro_figures.h"
#include "frame/rumble.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using os = operating_system;
using motors = recorded_motors::setting;
using testing::ElementsAre;

// A pad that is connected with its button up differs from plain empty input, where no pad is
// connected at all. Tests use the first to show a release and the second to show a missing pad.
input_state with_pad(int pad, bool face1 = false) {
  input_state held;
  held.pads.at(pad).connected = true;
  held.pads.at(pad).buttons.set(pad_button::face1, face1);
  return held;
}

// The intro's walking hero shows whether the game runs.
bool running(test_game& game) { return game.w.exists<intro_pq_pibbet>(); }

struct xbox_errors : testing::Test {
  xbox_errors() {
    // The account is set before any test body runs, so each test begins with a signed-in user and
    // can take that away.
    accounts(game.w).active_user = 1;
    accounts(game.w).xbox_signed_in = true;
  }

  test_game game{os::xbox_one};
  // This refers into the game's own devices, so the game must be declared before it.
  scripted_xbox& xbox = *game.devices.xbox();
};

TEST_F(xbox_errors, a_sign_out_freezes_the_game_and_leads_to_the_title) {
  xbox.users_signed_in.clear();
  game.run(1);
  game.run(20, with_pad(0, true));
  EXPECT_FALSE(running(game)) << "a button held from before does not count";
  EXPECT_EQ(game.count("user_error"), 1);
  EXPECT_EQ(game.count("controller_error_box"), 0);

  // The button has to be seen up for one frame before a new press counts. That press resumes the
  // game at once, and the title follows within the next 7 frames.
  game.run(1, with_pad(0));
  game.run(1, with_pad(0, true));
  EXPECT_TRUE(running(game));
  game.run(7, with_pad(0));
  EXPECT_EQ(game.w.room().name, "Title");
}

TEST_F(xbox_errors, only_the_players_own_pad_resumes_and_a_pause_stays_paused) {
  // The logo is put to sleep before the freeze, and the last check expects it still asleep. Waking
  // everything on resume would fail there.
  game.w.deactivate(game.the<vmr_logo>());
  // Pad 1 belongs to user 9 and pad 2 to user 1, the active one. Only the press on pad 2 may end
  // the freeze, and the game then takes pad 2 as the playing one.
  xbox.pad_users = {{1, 9}, {2, 1}};
  game.run(10);
  EXPECT_TRUE(game.w.audio.muted());

  for (const int pad : {1, 2}) {
    game.run(1, with_pad(pad, true));
    // Even the right pad does not resume in the frame of its press. The frames after it give the
    // box time to go.
    EXPECT_FALSE(running(game));
    game.run(7, with_pad(pad));
  }
  EXPECT_TRUE(running(game));
  EXPECT_EQ(globals(game.w).playing_index, 2);
  EXPECT_FALSE(game.w.audio.muted());
  EXPECT_EQ(game.count("modal_panel") + game.count("modal_inner") + game.count("vmr_logo"), 0);
}

TEST_F(xbox_errors, a_system_pause_that_ends_does_not_end_an_error_freeze) {
  // With no pad connected the game freezes with an error box. The system pause then comes and goes
  // on top of it, and its end must leave that freeze and its single box in place.
  game.run(5);
  for (const bool paused : {true, false}) {
    game.devices.device.paused_by_system = paused;
    game.run(5);
  }
  EXPECT_FALSE(running(game));
  EXPECT_EQ(game.count("controller_error_box"), 1);
}

TEST(global_controller, a_suspend_is_always_allowed_and_pauses_a_stage) {
  test_game game(os::xbox_one);
  game.devices.xbox()->wants_to_suspend = true;
  game.run(1);
  EXPECT_THAT(game.devices.xbox()->calls, ElementsAre("allow_suspend"));
  // The intro is running here, so the suspend is allowed without a pause. Only in a stage does the
  // same request pause the game.
  EXPECT_FALSE(globals(game.w).game_paused);
  game.enter("stage Forest\npanel 0 0\n.S.\n###");
  game.run(1);
  EXPECT_TRUE(globals(game.w).game_paused);
}

TEST(global_controller, freezes_while_the_system_pauses_even_across_a_room_change) {
  test_game game;
  game.devices.device.paused_by_system = true;
  game.run(2);
  EXPECT_FALSE(running(game));
  // The new room brings a new walking figure, created while the system still pauses. It must be
  // frozen as well, or the game would run behind the pause.
  game.enter("size 960 540\nplace intro_pq_pibbet 0 0");
  game.run(2);
  EXPECT_FALSE(running(game));
  game.devices.device.paused_by_system = false;
  game.run(1);
  EXPECT_TRUE(running(game));
}

TEST(global_controller, a_pause_asked_for_just_as_the_system_pauses_opens_afterwards) {
  test_game game;
  game.enter("stage Forest\npanel 0 0\n.S.\n###");
  game.run(5);
  game.devices.device.paused_by_system = true;
  // Escape arrives in the first frame of the system's pause. The request must outlast the freeze,
  // and the menu opens once, after it ends.
  game.press(key::escape);
  game.devices.device.paused_by_system = false;
  game.run(3);
  EXPECT_EQ(game.count("pause_menu"), 1);
}

TEST(spare_boxes, each_shows_and_goes_without_a_trace) {
  test_game game;
  game.enter("size 960 540");
  // Counting the whole family of instances catches any helper object that a box leaves behind, not
  // just the box itself.
  const int before = game.count("instance");
  for (const char* box : {"save_corrupt", "save_full", "os_pause_overlay"}) {
    // The overlay needs a system pause to stand for, so the pause begins a frame before it is
    // created. The other boxes appear without one.
    game.devices.device.paused_by_system = std::string_view(box) == "os_pause_overlay";
    game.run(1);
    game.w.create(box, {}, 0);
    game.run(50);
    EXPECT_EQ(game.count("modal_inner"), 1) << box;
    game.press(key::enter);
    game.devices.device.paused_by_system = false;
    game.run(6);
    EXPECT_EQ(game.count("instance"), before) << box;
  }
}

TEST(global_controller, rumble_follows_the_device_and_the_latest_pattern) {
  test_game game;
  const recorded_motors& pad = game.devices.motors();
  play_rumble(game.w, rumble::spring);
  EXPECT_EQ(pad.now(), motors{}) << "the keyboard is in use";

  game.run(1, with_pad(0, true));
  play_rumble(game.w, sided_rumble::cannon, side::right);
  EXPECT_EQ(pad.now(), (motors{0, 0, 0.3}));
  game.run(5);
  play_rumble(game.w, rumble::rocket_room);
  // The cannon's stop is due 18 frames after its start: 5 before the second pattern, 12 here and 1
  // more. It then silences the newer pattern too, because starting that one does not cancel the
  // stop.
  game.run(12);
  EXPECT_EQ(pad.now(), (motors{0, 0.3, 0.3}));
  game.run(1);
  EXPECT_EQ(pad.now(), motors{}) << "the cannon's stop still stands";

  globals(game.w).vibrate = false;
  play_rumble(game.w, rumble::spring);
  EXPECT_EQ(pad.now(), motors{});
  game.press(key::z);
  EXPECT_TRUE(globals(game.w).keyboard_mode);
}

TEST(global_controller, the_playstation_5_plays_patterns_as_sounds_on_the_playing_pad) {
  test_game game(os::ps5);
  globals(game.w).playing_index = 2;
  play_rumble(game.w, rumble::rocket_room);
  play_rumble(game.w, rumble::emerge);
  // Two patterns are asked for but only one sound command is expected, and the motors of the
  // playing pad stay still.
  ASSERT_EQ(game.w.audio.commands().size(), 1);
  const sound_command& played = game.w.audio.commands()[0];
  EXPECT_EQ(played.sound, "snd_haptic_boss_pop"_sound);
  EXPECT_EQ(played.output, sound_output::pad_haptics);
  EXPECT_EQ(played.listeners, 8);
  EXPECT_EQ(game.devices.motors().now(2), motors{.pad = 2});
}

TEST(achievements, each_platform_hears_of_them_in_its_own_way) {
  const auto earn = [](test_game& game) {
    unlock_achievement(game.w, achievement::star);
    // The second call must add nothing, as each list below holds the star at most once. The trophy
    // is heard of only on the PlayStation, which in turn ignores the star.
    unlock_achievement(game.w, achievement::star);
    unlock_trophy(game.w, trophy::boss11);
  };
  test_game desktop;
  desktop.devices.has_store = true;
  earn(desktop);
  EXPECT_THAT(desktop.devices.store()->calls, ElementsAre("achievement ach_star"));

  test_game android(os::android);
  earn(android);
  EXPECT_THAT(android.devices.games()->calls, ElementsAre());
  // What was earned while the flag was off must not be marked as done, or earning it again now
  // would send nothing.
  accounts(android.w).gpg_ok = true;
  earn(android);
  EXPECT_EQ(android.devices.games()->calls.size(), 1);

  test_game xbox(os::xbox_one);
  accounts(xbox.w).active_user = 1;
  earn(xbox);
  EXPECT_THAT(xbox.devices.xbox()->calls, ElementsAre("achievement 1 3 100"));

  test_game playstation(os::ps4);
  earn(playstation);
  EXPECT_THAT(playstation.devices.playstation()->calls, ElementsAre("trophy 0 2"));
}

}  // namespace
}  // namespace quorbel
