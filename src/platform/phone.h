#pragma once

#include <string_view>

namespace quorbel {

struct notification {
  std::string_view id;
  int delay_seconds = 0;
  std::string_view title;
  std::string_view message;
  std::string_view data;
};

// What phones and tablets offer, whoever made them.
class phone_services {
 public:
  virtual ~phone_services() = default;

  // In place of counting the display's refreshes.
  virtual void pace_frames_by_sleeping() = 0;
  virtual void resize_surface(int width, int height) = 0;

  virtual void schedule_notification(const notification& reminder) = 0;
  virtual void cancel_notification(std::string_view id) = 0;

  virtual void share(std::string_view title, std::string_view type, std::string_view text) = 0;
};

// The answer to games_service::ask_signed_in and sign_in.
struct games_sign_in {
  bool success = false;
  bool signed_in = false;
};

// Android's service for achievements and leaderboards.
class games_service {
 public:
  virtual ~games_service() = default;

  virtual bool available() const = 0;
  virtual void ask_signed_in() = 0;
  virtual void sign_in() = 0;
  virtual void unlock_achievement(std::string_view id) = 0;
};

}  // namespace quorbel
