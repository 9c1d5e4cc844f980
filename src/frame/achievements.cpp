#include "frame/achievements.h"

#include <array>
#include <bitset>
#include <string>

#include "engine/text.h"
#include "frame/accounts.h"
#include "frame/build_settings.h"
#include "frame/globals.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace quorbel {
namespace {

constexpr std::array<std::string_view, 10> ids = {
    "ach_2daystreak", "ach_5daystreak", "ach_10daystreak", "ach_star",   "ach_pastrami",
    "ach_halloween",  "ach_christmas",  "ach_zorvan",      "ach_flimbo", "ach_possum"};

constexpr int complete = 100;  // per cent

struct reported_achievements {
  std::bitset<ids.size()> ach_list;
};

// A build that was given no ids of the service's goes by the game's own.
std::string_view android_id(std::size_t index) {
  const auto given = split(build_settings::android_achievement_ids, ',');
  return given.size() == ids.size() ? given[index] : ids.at(index);
}

}  // namespace

void unlock_achievement(world& w, achievement earned) {
  const auto index = static_cast<std::size_t>(earned);
  auto& ach_list = w.state<reported_achievements>().ach_list;
  if (ach_list[index]) return;

  if (games_service* games = devices(w).games()) {
    // Left unrecorded, it is reported on the next occasion after the player signs in.
    if (!games->available() || !accounts(w).gpg_ok) return;
    games->unlock_achievement(android_id(index));
  }
  unlock_store_achievement(w, ids.at(index));
  ach_list[index] = true;
}

void unlock_store_achievement(world& w, std::string_view id) {
  store_service* store = devices(w).store();
  if (store != nullptr && !store->achievement_unlocked(id)) store->unlock_achievement(id);
}

void unlock_trophy(world& w, trophy earned) {
  unlock_xbox_achievement(w, earned);
  if (playstation_services* console = devices(w).playstation()) {
    console->unlock_trophy(globals(w).playing_index, static_cast<int>(earned));
  }
}

void unlock_xbox_achievement(world& w, trophy earned) {
  if (xbox_services* console = devices(w).xbox()) {
    const std::string id = std::to_string(static_cast<int>(earned) + 1);
    console->set_achievement_progress(accounts(w).active_user, id, complete);
  }
}

}  // namespace quorbel
