/*
 * Notes the calls made to the phone, games and store services, and answers their questions from
 * boards and flags that a test can set beforehand. Sign-in, placing and download answers go
 * through the answer queue, while available, achievement_unlocked and player_id reply on the spot.
 */
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/answer_queue.h"
#include "platform/phone.h"
#include "platform/scripted/recorders.h"
#include "platform/scripted/scripted_board.h"
#include "platform/store.h"

// Stand-ins for the phones, their games service and the desktop store.

namespace quorbel {

class scripted_phone final : public phone_services, public recorded_calls {
 public:
  void pace_frames_by_sleeping() override { note("pace_by_sleeping"); }
  void resize_surface(int width, int height) override { note("resize", width, height); }
  void schedule_notification(const notification& reminder) override {
    note("schedule", reminder.id, reminder.delay_seconds, reminder.title, reminder.message);
  }
  void cancel_notification(std::string_view id) override { note("cancel", id); }
  void share(std::string_view title, std::string_view type, std::string_view text) override {
    note("share", title, type, text);
  }
};

class scripted_games final : public games_service, public recorded_calls {
 public:
  explicit scripted_games(answer_queue& answers) : answers_(&answers) {}

  bool available() const override { return installed; }
  // Leaves no note of its own; sign_in makes its note and then comes here for the answer.
  void ask_signed_in() override { answers_->post(games_sign_in{true, signed_in}); }
  void sign_in() override {
    note("sign_in");
    // Set before asking, so that the posted answer carries the new state. Signing in here does not
    // fail.
    signed_in = true;
    ask_signed_in();
  }
  void unlock_achievement(std::string_view id) override { note("achievement", id); }
  void submit_score(std::string_view id, int milliseconds) override {
    note("score", id, milliseconds);
  }
  void load_weekly_placing(std::string_view id) override {
    note("placing", id);
    // The id is noted but does not choose a board: whichever is asked for, the answer is the same
    // player_rank.
    answers_->post(games_scores{{board.player_rank}});
  }
  void show_leaderboard(std::string_view id) override { note("show_board", id); }

  scripted_board board;
  bool installed = true;
  bool signed_in = false;

 private:
  answer_queue* answers_;
};

class scripted_store final : public store_service, public recorded_calls {
 public:
  explicit scripted_store(answer_queue& answers) : answers_(&answers) {}

  // Counted and not noted, since a call in each frame would bury the other notes.
  void update() override { ++updates; }
  void shut_down() override { note("shut_down"); }
  bool achievement_unlocked(std::string_view id) const override { return unlocked.contains(id); }
  void unlock_achievement(std::string_view id) override {
    note("achievement", id);
    // A repeated unlock leaves the set as it was, though the call is noted again.
    unlocked.emplace(id);
  }
  std::string player_id() const override { return "player"; }
  void upload_score(std::string_view id, int milliseconds) override {
    note("score", id, milliseconds);
  }
  int download_around_player(std::string_view id, int from, int to) override {
    note("around", id, from, to);
    return reply(board.around_player(from, to));
  }
  int download_ranks(std::string_view id, int first, int last) override {
    note("ranks", id, first, last);
    return reply(board.ranks(first, last));
  }

  scripted_board board;
  int updates = 0;
  std::set<std::string, std::less<>> unlocked;

 private:
  // Gives each download an id of its own, counting from 1, which keeps the promise that an id is
  // never 0. The answer is posted under that id before the caller receives it. Two downloads in a
  // row get 1 and 2, and so can be told apart.
  int reply(std::vector<board_row> rows) {
    answers_->post(store_scores{++last_request_, std::move(rows)});
    return last_request_;
  }

  answer_queue* answers_;
  int last_request_ = 0;
};

}  // namespace quorbel
