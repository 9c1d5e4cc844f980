/*
 * Hides three leaderboard services behind one set of calls. `board_service_of` picks the service,
 * and the other functions branch on it for reachability, board names, posting and asking. Requests
 * return nothing to the screens; replies arrive later as answers, which `placing_request::hear`
 * and `greet_game_server` sift. The Switch calls are also held back by the account's `call_count`.
 */
#include "screens/leaderboards.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text.h"
#include "frame/accounts.h"
#include "frame/build_settings.h"
#include "frame/network_time.h"
#include "frame/stage_number.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "screens/daily_rules.h"

namespace quorbel {
namespace {

constexpr int post_call_limit = 10;
constexpr double milliseconds_in_a_hundredth = 10;

// Every Switch answer reaches every listener. One with more rows was meant for the overlay.
constexpr std::size_t most_rows_of_a_placing = 2;

std::string android_board_id(std::size_t weekday) {
  const std::vector<std::string_view> ids = split(build_settings::android_board_ids, ',');
  // A weekday beyond the configured list gives an empty id instead of reading past the end.
  return std::string(weekday < ids.size() ? ids[weekday] : "");
}

// A colour's name, ended by a zero, and in the last four bytes a number, lowest byte first.
common_data record_of(const player_accounts& player) {
  // The record starts as all zeros, which supplies the zero after the name. `at` throws if the
  // string index is out of range.
  common_data record{};
  std::ranges::copy(local_data_strings.at(player.local_data_string_index), record.begin());
  auto number = static_cast<std::uint32_t>(player.local_data_int);
  // Shifting by hand keeps the byte order the same on any processor: 0x01020304 is stored as 04 03
  // 02 01. A negative number goes in as its two's complement, so -1 fills all four bytes with ff.
  for (std::size_t i = record.size() - sizeof number; i < record.size(); ++i, number >>= 8U) {
    record.at(i) = static_cast<std::uint8_t>(number);
  }
  return record;
}

std::string error_code_text(const world& w, int error) {
  const error_code_info info = devices(w).nintendo_switch()->error_info(error);
  return fmt::format("{} - {}", info.category, info.number);
}

}  // namespace

board_service board_service_of(const world& w) {
  platform& device = devices(w);
  // The games service counts only while it is available; otherwise the search goes on to the store
  // and then the Switch.
  if (device.games() != nullptr && device.games()->available()) return board_service::games;
  if (device.store() != nullptr) return board_service::store;
  return device.nintendo_switch() != nullptr ? board_service::game_server : board_service::none;
}

bool boards_reachable(const world& w) {
  const player_accounts& player = accounts(w);
  switch (board_service_of(w)) {
    case board_service::games: return player.gpg_ok;
    // A store is taken as reachable without a look at the network; `open_lb_overlay` checks the
    // connection itself.
    case board_service::store: return true;
    case board_service::game_server:
      return player.user_index != no_user &&
             devices(w).nintendo_switch()->online_service_available(player.user_index);
    case board_service::none: break;
  }
  return false;
}

bool barred_from_boards(const world& w) {
  return clock_is_wrong(w) ||
         (board_service_of(w) == board_service::game_server && accounts(w).user_index == no_user);
}

// `stage` matters to the store alone, and `weekday` to the other two. Weekday 3 is "3" on the
// Switch and the fourth id in the list on Android.
std::string board_id(const world& w, int stage, int weekday) {
  switch (board_service_of(w)) {
    case board_service::games: return android_board_id(weekday);
    case board_service::store: return stage_room_name(stage);
    case board_service::game_server: return std::to_string(weekday);
    case board_service::none: break;
  }
  return {};
}

std::string todays_board_id(const world& w) {
  // The clock is read once, so the stage and the weekday belong to the same date even around
  // midnight.
  const date_time today = devices(w).clock().local_time();
  return board_id(w, level_for_date(today), today.weekday());
}

void post_score(world& w, std::string_view board, double time_h) {
  if (!boards_reachable(w)) return;
  platform& device = devices(w);
  // `time_h` is in hundredths of a second and the boards hold milliseconds: 1234.56 becomes 12346.
  // `score_string` divides by ten again for display.
  const int score = round_nearest(time_h * milliseconds_in_a_hundredth);
  const board_service service = board_service_of(w);
  if (service == board_service::games) {
    device.games()->submit_score(board, score);
  } else if (service == board_service::store) {
    device.store()->upload_score(board, score);
  } else if (accounts(w).call_count < post_call_limit) {
    device.nintendo_switch()->post_score(accounts(w).user_index, board, score);
  }
}

bool well_formed(const std::vector<board_row>& rows) {
  // An empty list passes, so a caller that needs a row has to test for that separately.
  return std::ranges::all_of(rows,
                             [](const board_row& row) { return row.rank > 0 && row.score >= 0; });
}

bool greet_game_server(world& w, const answer& news) {
  const auto* event = news.as<online_event>();
  // A login that failed, or any other game server event, returns false and posts nothing.
  if (event == nullptr || event->id != online_event::game_server || event->error != 0 ||
      event->status != online_event::logged_in) {
    return false;
  }
  switch_services& console = *devices(w).nintendo_switch();
  const player_accounts& player = accounts(w);
  console.post_common_data(player.user_index, console.nickname(player.user_index),
                           record_of(player));
  return true;
}

void error_reporter::report(world& w, const online_event& event) {
  const std::string occasion =
      event.id == online_event::game_server
          ? fmt::format("{} for user: {}({})", event.status, event.userid, event.user_index)
          : std::to_string(event.id);
  devices(w).nintendo_switch()->show_error(event.error);
  devices(w).log().write(fmt::format("error ({} {}) in event - {}", event.error,
                                     error_code_text(w, event.error), occasion));
}

void error_reporter::report_unless_repeated(world& w, const online_event& event) {
  std::string code = error_code_text(w, event.error);
  if (code != prev_error_code_) report(w, event);
  // Just the last code is remembered, so errors A, A, B, A are shown as A, B, A. `report` called
  // directly leaves this memory alone.
  prev_error_code_ = std::move(code);
}

void placing_request::ask(world& w, std::string_view board, int call_limit) {
  if (barred_from_boards(w)) return;
  platform& device = devices(w);
  const player_accounts& player = accounts(w);
  const board_service service = board_service_of(w);
  if (service == board_service::games && player.gpg_ok) {
    device.games()->load_weekly_placing(board);
  } else if (service == board_service::store) {
    // The range takes in one place on either side of the player, up to three rows, and `hear` then
    // finds his own by id. Asking again replaces `request_`, so a late reply to the earlier
    // question is ignored.
    request_ = device.store()->download_around_player(board, -1, 1);
  } else if (service == board_service::game_server && player.call_count < call_limit) {
    device.nintendo_switch()->get_scores(player.user_index, board, rank_mode::around_player, 1,
                                         player.leaderboard_offset);
  }
}

// An empty optional means that the answer says nothing about the placing; `unranked` means that it
// does, and the player has no place. Callers must keep the two apart.
std::optional<int> placing_request::hear(world& w, const answer& news) {
  if (const auto* event = news.as<online_event>()) return hear_game_server(w, *event);
  if (const auto* scores = news.as<games_scores>()) {
    if (!accounts(w).gpg_ok || scores->display_ranks.empty()) return std::nullopt;
    // A negative rank is raised to `unranked`, so callers do not meet one.
    return std::max(scores->display_ranks.back(), unranked);
  }
  const auto* scores = news.as<store_scores>();
  if (scores == nullptr || scores->request != request_ || scores->rows.empty() ||
      !well_formed(scores->rows)) {
    return std::nullopt;
  }
  const auto own =
      std::ranges::find(scores->rows, devices(w).store()->player_id(), &board_row::user_id);
  // The store may send neighbouring rows without the player's own, which counts as unranked.
  return own != scores->rows.end() ? own->rank : unranked;
}

std::optional<int> placing_request::hear_game_server(world& w, const online_event& event) {
  if (event.id != online_event::scores) return std::nullopt;
  if (event.error != 0) {
    repeats_errors ? errors_.report(w, event) : errors_.report_unless_repeated(w, event);
    return std::nullopt;
  }
  // The overlay asks for five rows around the player, so an answer with three or more is left to
  // it, as are the best times.
  if (event.mode == rank_mode::top || event.rows.size() > most_rows_of_a_placing) {
    return std::nullopt;
  }
  return event.rows.empty() ? unranked : std::max(event.rows.front().rank, unranked);
}

}  // namespace quorbel
