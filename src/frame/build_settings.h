#pragma once

#include <string_view>

// Ids and passwords that a release is given when it is configured: see CMakeLists.txt. They are
// empty by default, and are never written to the log.
namespace quorbel::build_settings {

extern const std::string_view game_server_title_id;
extern const std::string_view game_server_password;

// The games service's own ids, with commas between, in the order of `achievement`.
extern const std::string_view android_achievement_ids;

// Likewise its seven boards, Sunday's first.
extern const std::string_view android_board_ids;

// Where a shared result sends those who read it.
extern const std::string_view android_store_link;
extern const std::string_view ios_store_link;

// The desktop store's own achievement for the twelfth boss. A build without one reports nothing.
extern const std::string_view boss12_store_achievement;

}  // namespace quorbel::build_settings
