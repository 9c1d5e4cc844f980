#include "frame/accounts.h"

#include <cstdint>
#include <optional>

#include "frame/build_settings.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr int largest_local_data_int = 9999;

console_user insist_on_account(switch_services& console) {
  console.list_accounts();
  std::optional<console_user> picked;
  while (!picked) picked = console.pick_account();
  return *picked;
}

}  // namespace

void initialise_leaderboards(world& w) {
  platform& device = devices(w);
  switch_services& console = *device.nintendo_switch();
  player_accounts& player = accounts(w);

  device.log().write("initialising leaderboards....");
  player.user_index = insist_on_account(console);
  console.open_user(player.user_index);
  gameserver_login(w);

  random_stream fresh(static_cast<std::uint64_t>(device.clock().universal_time() * 1000));
  player.local_data_string_index = fresh.between(0, local_data_strings.size() - 1);
  player.local_data_int = fresh.between(0, largest_local_data_int);
}

void gameserver_login(world& w) {
  platform& device = devices(w);
  const int code =
      device.nintendo_switch()->log_in(accounts(w).user_index, build_settings::game_server_title_id,
                                       build_settings::game_server_password);
  if (code != 0) device.log().write("login failed - " + std::to_string(code));
}

void gameserver_logout(world& w) {
  platform& device = devices(w);
  const int code = device.nintendo_switch()->log_out(accounts(w).user_index);
  if (code != 0) device.log().write("logout failed - " + std::to_string(code));
}

}  // namespace quorbel
