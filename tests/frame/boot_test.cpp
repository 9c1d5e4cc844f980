/*
 * The game is started on a scripted platform for each system, and the tests check the settings,
 * device calls and rooms that follow. Tests that need frames use the game fixture. The others
 * prepare a platform first and then start a world on it, because what start-up finds on the device
 * decides the outcome. The device records its calls in order, so the lists below also fix the
 * sequence.
 */
#include <gmock/gmock.h>

#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/intro_figures.h"
#include "frame/prompts.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using os = operating_system;
using testing::ElementsAre;

bool at_title(const test_game& game) { return game.w.room().name == "Title"; }

TEST(boot, every_platform_is_recognised_and_reaches_the_title_through_the_parade) {
  struct row {
    os system;
    int console_mode;
    bool mobile;
    std::string_view confirm;
  };
  // Phones and the unknown system share console mode 6, so the mobile flag has to tell them apart.
  for (const row& each : {row{os::windows, 4, false, "$"}, row{os::xbox_one, 0, false, "{"},
                          row{os::ps4, 1, false, "`"}, row{os::ps5, 1, false, "`"},
                          row{os::nintendo_switch, 2, false, "("}, row{os::ios, 6, true, ""},
                          row{os::android, 6, true, ""}, row{os::other, 6, false, ""}}) {
    SCOPED_TRACE(static_cast<int>(each.system));
    test_game game(each.system);
    EXPECT_EQ(static_cast<int>(globals(game.w).console_mode), each.console_mode);
    EXPECT_EQ(globals(game.w).mobile, each.mobile);
    EXPECT_EQ(globals(game.w).playing_index, each.system == os::ios ? 1 : 0);
    EXPECT_EQ(glyph_for(game.w, prompt_action::confirm), each.confirm);
    EXPECT_EQ(game.devices.memory().contents.contains("Quorbel.ini"),
              each.mobile || each.system == os::nintendo_switch);

    // The count falls to zero when the logo has gone, and the checks below describe the scene
    // after that. A failure here ends the test, since they would mean nothing.
    ASSERT_GT(game.run_until([&] { return game.count("vmr_logo") == 0; }), 0);
    EXPECT_EQ(game.count("intro_pq_baby"), 7);
    EXPECT_GT(game.the<intro_logo_mask>().x, 960);
    EXPECT_GT(game.run_until([&] { return at_title(game); }, {}, 30), 0);
    EXPECT_EQ(game.w.audio.gain("snd_bounce"_sound), 1);
  }
}

TEST(boot, only_a_phones_view_follows_its_display) {
  // A phone keeps the height of 540 and fits the width: 2000 by 1000 gives 1080, and 1920 by 1080
  // gives 960. A display of 400 by 1000 would give 216, but the view stops at 265. Windows stays
  // at 960 whatever its display.
  for (const auto& [system, width, height, view] :
       {std::tuple{os::android, 2000, 1000, 1080}, std::tuple{os::ios, 400, 1000, 265},
        std::tuple{os::ios, 1920, 1080, 960}, std::tuple{os::windows, 2000, 1000, 960}}) {
    scripted_platform devices(system);
    devices.device.display_width = width;
    devices.device.display_height = height;
    const world w = start_game(test_rooms(), devices);
    EXPECT_EQ(globals(w).screen_width, view);
    EXPECT_EQ(w.view.width, view);
  }
}

TEST(boot, the_playstations_start_what_their_ini_files_allow) {
  scripted_platform bare4(os::ps4);
  start_game(test_rooms(), bare4);
  // Without its ini file the older console starts nothing and logs the reason, while the newer one
  // below needs no file.
  EXPECT_THAT(bare4.playstation()->calls, ElementsAre());
  EXPECT_TRUE(bare4.log().mentions("Unable to find system ini file, bailing!"));

  scripted_platform bare5(os::ps5);
  start_game(test_rooms(), bare5);
  EXPECT_THAT(bare5.playstation()->calls,
              ElementsAre("network_modules", "start_trophies 0", "vibration_mode 0 1"));

  scripted_platform ps4(os::ps4);
  ps4.memory().contents["options.ini"] = "[PS4]\nnptitleid=id\nnptitlesecret=hush\n";
  ps4.playstation()->pads = {2};
  start_up(test_rooms(), ps4);
  EXPECT_THAT(ps4.playstation()->calls,
              ElementsAre("network_modules", "network_libraries id hush ", "start_trophies 2"));
  // The value from the ini file must reach the network libraries, as the call list shows, but must
  // not be written to the log.
  EXPECT_FALSE(ps4.log().mentions("hush"));
}

TEST(boot, the_switch_insists_on_an_account) {
  scripted_platform devices(os::nintendo_switch);
  scripted_switch& console = *devices.nintendo_switch();
  // The first picker is cancelled, so pick_account appears twice before account 3 is opened. The
  // failing login is logged with its code and does not stop the game from starting with that user.
  console.picker_cancellations = 1;
  console.picker_choice = 3;
  console.login_code = 17;
  const world w = start_game(test_rooms(), devices);
  EXPECT_EQ(accounts(w).user_index, 3);
  EXPECT_THAT(console.calls,
              ElementsAre("controller_styles 31", "hold_type 1", "handheld_mode 0",
                          "support_defaults", "single_player 1", "list_accounts", "pick_account",
                          "pick_account", "open_user 3", "log_in 3"));
  EXPECT_TRUE(devices.log().mentions("login failed - 17"));
}

TEST(boot_intro, it_takes_two_timely_presses_to_skip) {
  const auto skipped_by = [](std::initializer_list<int> frames) {
    test_game game;
    for (const int frame : frames) {
      // Runs up to the frame before the wanted one, so that the Enter press falls exactly on it.
      // The frame numbers must rise, as the room's frame counter only lets the run go forward.
      game.run(frame - 1 - game.w.room_frame());
      game.run(1, {key::enter});
    }
    // These frames give the change to the title time to finish.
    game.run(13);
    return at_title(game);
  };
  EXPECT_TRUE(skipped_by({24, 30}));
  EXPECT_TRUE(skipped_by({24, 200}));
  // A press at frame 23 is too early to count, which leaves only one. A second press 5 frames
  // after the first is too soon, while 6 frames is enough and 176 is not too late.
  EXPECT_FALSE(skipped_by({23, 40}));
  EXPECT_FALSE(skipped_by({24, 29}));
}

}  // namespace
}  // namespace quorbel
