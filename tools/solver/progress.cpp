#include "solver/progress.h"

#include <algorithm>

#include "bosses/boss.h"
#include "bosses/boss_button.h"
#include "mechanics/buttons.h"
#include "mechanics/crates.h"
#include "mechanics/danger_doors.h"
#include "mechanics/lock_key.h"
#include "mechanics/path_mover.h"
#include "mechanics/switch_blocks.h"

namespace quorbel::solver {
namespace {

// An elevator's platform that is left this far up is a new step.
constexpr double useful_lift = 3 * tile_size;

}  // namespace

std::uint64_t digest(std::initializer_list<std::int64_t> values, std::uint64_t so_far) {
  for (const std::int64_t value : values) {
    so_far = random_stream(so_far ^ static_cast<std::uint64_t>(value)).next();
  }
  return so_far;
}

progress_reader::progress_reader(const world& start) {
  for (const instance& each : start.all<instance>()) {
    const auto* mover = dynamic_cast<const path_mover*>(&each);
    if (mover != nullptr && (mover->touch_to_start || mover->rc)) cued_movers_.emplace_back(each);
    if (each.type_name() == "elevator_platform") counterweights_.push_back({each, each.y});
    first_made_serial_ = std::max(first_made_serial_, each.serial() + 1);
  }
}

progress progress_reader::read(const world& w) const {
  progress made{.obstacles = w.count<lock_key>() + w.count<switch_blocks>()};
  const auto note = [&made](std::initializer_list<std::int64_t> values) {
    made.signature = digest(values, made.signature);
  };
  note({w.count<switch_blocks>()});
  // A placed key is known by its serial. One that a boss leaves gets a serial that depends on how
  // many puffs and pieces came before it, which differs between a person's shaken copies, so it is
  // known by its number alone.
  for (const lock_key& key : w.all<lock_key>()) {
    note({key.serial() < first_made_serial_ ? std::int64_t{key.serial()} : -1 - key.key_number});
  }
  for (const buttons& button : w.all<buttons>()) note({button.locked || button.button_is_pressed});
  for (const boss& fighter : w.all<boss>()) {
    made.obstacles += fighter.boss_health;
    note({fighter.boss_health, fighter.go});
  }
  for (const boss_button& button : w.all<boss_button>()) note({button.hide || button.unlocked});
  for (const danger_doors& door : w.all<danger_doors>()) {
    note({door.vspeed != 0 || door.timers.any_running()});
  }
  for (const crates& crate : w.all<crates>()) note({round_down(crate.x / tile_size)});
  for (const handle<instance> each : cued_movers_) {
    if (const auto* mover = dynamic_cast<const path_mover*>(w.get(each))) {
      note({mover->touch_to_start, mover->rc && mover->reverse});
    }
  }
  for (const auto& [platform, rest_y] : counterweights_) {
    note({rest_y - w.get(platform)->y > useful_lift});
  }
  return made;
}

}  // namespace quorbel::solver
