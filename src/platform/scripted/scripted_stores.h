#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/answer_queue.h"
#include "platform/phone.h"
#include "platform/scripted/recorders.h"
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
  void ask_signed_in() override { answers_->post(games_sign_in{true, signed_in}); }
  void sign_in() override {
    note("sign_in");
    signed_in = true;
    ask_signed_in();
  }
  void unlock_achievement(std::string_view id) override { note("achievement", id); }

  bool installed = true;
  bool signed_in = false;

 private:
  answer_queue* answers_;
};

class scripted_store final : public store_service, public recorded_calls {
 public:
  void update() override { ++updates; }
  void shut_down() override { note("shut_down"); }
  bool achievement_unlocked(std::string_view id) const override { return unlocked.contains(id); }
  void unlock_achievement(std::string_view id) override {
    note("achievement", id);
    unlocked.emplace(id);
  }

  int updates = 0;
  std::set<std::string, std::less<>> unlocked;
};

}  // namespace quorbel
