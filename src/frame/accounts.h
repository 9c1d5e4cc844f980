#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "platform/consoles.h"

namespace quorbel {

inline constexpr std::array<std::string_view, 6> local_data_strings = {"red",    "blue",    "green",
                                                                       "yellow", "magenta", "cyan"};

// Who is playing, as the consoles and the phones' games service know him.
struct player_accounts {
  // Xbox One. The title screen binds the user.
  console_user active_user = no_user;
  bool xbox_signed_in = false;
  bool xbox_can_start = false;  // the title has its user; until then it overlooks a sign-out
  std::string display_name = "nothing";

  // Switch. The account is chosen at start-up.
  console_user user_index = no_user;
  bool switch_disconnected = false;
  int call_count = 0;  // recent online answers, by which the screens ration their requests
  int leaderboard_offset = 0;
  int local_data_string_index = 0;  // with the next, what the player's scores are marked with
  int local_data_int = 0;

  // Android.
  bool gpg_ok = false;  // signed in to the games service
};

inline player_accounts& accounts(world& w) { return w.state<player_accounts>(); }
inline const player_accounts& accounts(const world& w) { return w.state<player_accounts>(); }

// Switch only. Waits until the player has chosen an account, and logs it in.
void initialise_leaderboards(world& w);

// Switch only. A refusal is logged; the server's answer comes as an online_event.
void gameserver_login(world& w);
void gameserver_logout(world& w);

}  // namespace quorbel
