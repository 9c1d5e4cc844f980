/*
 * Plays two whole sittings of the game by scripted keys, one on each of two days, and checks that
 * what the first one earned is there in the second. A sitting starts the game on scripted devices,
 * steps it frame by frame and notes each change of room. The two share nothing but the save
 * folder, so the first must end before the second starts.
 */
#include <gmock/gmock.h>

#include "frame/globals.h"
#include "platform/scripted/input_script.h"
#include "screens/pq_stage_complete_inner.h"
#include "stages/game.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// The game from its launch to its closing, played by keys alone.
class sitting {
 public:
  // The world made from the rooms alone is a placeholder: the real start waits for the body,
  // because it needs devices_, which is constructed after w, with its folder and clock already
  // set.
  sitting(const std::string& save_folder, const char* date) : w(test_rooms()) {
    devices_.keep_files_in(save_folder);
    devices_.clock().set(*parse_date_time(date));
    w = start_game(test_rooms(), devices_);
    rooms.push_back(w.room().name);
  }
  ~sitting() { w.end_game(); }

  // Twice a second, for two minutes at most.
  template <class Done>
  void tap_until(std::initializer_list<key> keys, Done done) {
    // The keys are down for one frame in thirty, frames 20, 50, 80 and so on, so that each tap is
    // a fresh press and not a held key.
    for (int frame = 0; frame < seconds(120) && !done(); ++frame) {
      input_state held;
      for (const key each : keys) held.keys.set(each, frame % 30 == 20);
      step(held);
    }
    // A failed ASSERT leaves this function alone; the calling test goes on.
    ASSERT_TRUE(done()) << "stuck in " << w.room().name;
  }

  void tap_until_in(const std::string& room, std::initializer_list<key> keys = {}) {
    tap_until(keys, [&] { return w.room().name == room; });
  }

  // The room has had its first frame already.
  void follow_route() {
    const input_script route = read_input_script(route_path(w.room().file));
    input_playback playback(route);
    // The first next() is thrown away, since its frame has already passed; stepping it too would
    // play the whole route one frame late.
    for (playback.next(); !playback.finished();) step(playback.next());
  }

  void finish_stage() {
    follow_route();
    tap_until({}, [&] { return globals(w).dialog_box_open; });
    tap_until({key::space}, [&] { return !globals(w).dialog_box_open; });
  }

  void leave_results() {
    tap_until({}, [&] { return w.exists<pq_stage_complete_inner>(); });
    const auto& panel = *w.first<pq_stage_complete_inner>();
    tap_until({key::up}, [&] { return panel.selected_button == pq_stage_complete_inner::home; });
    tap_until_in("PQLanding", {key::enter});
  }

  world w;
  std::vector<std::string> rooms;

 private:
  void step(const input_state& held) {
    devices_.run_frame(w, held);
    if (w.room().name != rooms.back()) rooms.push_back(w.room().name);
  }

  scripted_platform devices_;
};

TEST(first_day, leads_from_the_parade_to_a_star_that_is_still_there_the_next_morning) {
  const scratch_folder saves;
  double time = 0;
  {
    sitting first(saves.path, "2028-01-01T17:00:00");
    first.tap_until_in("Title");
    first.tap_until_in("CutscenePQIntro", {key::enter});
    first.tap_until_in("Tutorial");
    first.finish_stage();
    first.tap_until_in("PQLanding");
    first.tap_until_in("Level1", {key::enter});
    first.finish_stage();
    first.leave_results();
    EXPECT_THAT(first.rooms, testing::ElementsAre("LoadingScene", "Title", "CutscenePQIntro",
                                                  "Tutorial", "PQLanding", "Level1", "PQLanding"));
    time = globals(first.w).progress->best_times_h[1];
    ASSERT_LT(time, no_time);
  }

  sitting second(saves.path, "2028-01-02T08:00:00");
  second.tap_until_in("PQLanding", {key::enter});
  const game_globals& g = globals(second.w);
  // The time has been through the save folder, hence the tolerance.
  EXPECT_NEAR(g.progress->best_times_h[1], time, 0.001);
  EXPECT_THAT(g.progress->stars_list, testing::ElementsAre(1));
  EXPECT_EQ(g.stars_got, 1);
  EXPECT_EQ(g.streak, 1);

  second.tap_until_in("Level2", {key::enter});
  second.finish_stage();
  second.leave_results();
  // g refers to the live globals, so it shows the streak after the second day's star.
  EXPECT_EQ(g.streak, 2);
}

}  // namespace
}  // namespace quorbel
