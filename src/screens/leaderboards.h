#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "platform/consoles.h"

// The screens' one way to the three leaderboard services. Any of it may be called on any platform.

namespace quorbel {

class world;

enum class board_service : std::uint8_t {
  none,
  games,        // Android: a board for each weekday, shown on the service's own screen
  store,        // a desktop with a store: a board for each stage
  game_server,  // Switch: a board for each weekday
};

// The one that this device has, whether or not the player can reach it.
board_service board_service_of(const world& w);

// Whether he can: he is signed in on Android, and has the online service on the Switch.
bool boards_reachable(const world& w);

// His times do not count: the clock is not trusted, or no user is chosen on the Switch.
bool barred_from_boards(const world& w);

// The board of a stage that is played on `weekday`, where 0 is Sunday.
std::string board_id(const world& w, int stage, int weekday);
std::string todays_board_id(const world& w);

// Nothing is posted to a service out of reach, and nothing is tried again.
void post_score(world& w, std::string_view board, double time_h);

// Whether there is a rank and a time in each of an answer's rows.
bool well_formed(const std::vector<board_row>& rows);

// Switch: whether this is the news of a login, to which it then replies with the player's record.
bool greet_game_server(world& w, const answer& news);

// Switch: shows an event's error in the system's viewer, and logs it.
class error_reporter {
 public:
  void report(world& w, const online_event& event);
  void report_unless_repeated(world& w, const online_event& event);

 private:
  std::string prev_error_code_;
};

// Asks a board where the player stands, and picks the reply out of the services' answers.
class placing_request {
 public:
  static constexpr int unranked = 0;

  // The Switch does not ask while its call_count is at `call_limit` or above.
  void ask(world& w, std::string_view board, int call_limit);

  // His rank or `unranked`, if this answer tells.
  std::optional<int> hear(world& w, const answer& news);

  bool repeats_errors = false;  // the error viewer opens again for the error that it showed last

 private:
  std::optional<int> hear_game_server(world& w, const online_event& event);

  int request_ = 0;
  error_reporter errors_;
};

// A base for a screen that locks its input and opens a board. A room holds at most one.
struct board_opener {
  virtual ~board_opener() = default;

  // The board has had its turn: input should come back in `frames`.
  virtual void rearm_buttons_in(int frames) = 0;

  // The overlay has closed, and had a connection: it is time to ask for the placing again.
  virtual void overlay_closed(world& /*w*/) {}
};

inline constexpr int rearm_after_board_frames = 12;

}  // namespace quorbel
