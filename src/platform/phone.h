#pragma once

#include <string_view>
#include <vector>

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

// The answer to games_service::load_weekly_placing. A player without a rank has -1 or 0.
struct games_scores {
  std::vector<int> display_ranks;
};

// Android's service for achievements and leaderboards.
class games_service {
 public:
  virtual ~games_service() = default;

  virtual bool available() const = 0;
  virtual void ask_signed_in() = 0;
  virtual void sign_in() = 0;
  virtual void unlock_achievement(std::string_view id) = 0;

  virtual void submit_score(std::string_view board, int milliseconds) = 0;
  // The player's one score in this week's public collection, never from a cache.
  virtual void load_weekly_placing(std::string_view board) = 0;
  virtual void show_leaderboard(std::string_view board) = 0;
};

}  // namespace quorbel
