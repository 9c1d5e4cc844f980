/*
 * Parses settings given on the command line and lays them over a source of rooms. The wrapper asks
 * the source beneath it for a plan, changes a copy, and keeps that copy for later requests of the
 * same name. The plans and objects of the source beneath are never altered.
 */
#include "rig/room_changes.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/content_error.h"
#include "rig/arguments.h"

namespace quorbel::rig {
namespace {

class changed_rooms : public room_source {
 public:
  changed_rooms(std::shared_ptr<const room_source> rooms, std::vector<setting_change> changes)
      : rooms_(std::move(rooms)), changes_(std::move(changes)) {}

  std::shared_ptr<const room_plan> plan(std::string_view name) const override {
    const std::string asked(name);
    if (const auto made = made_.find(asked); made != made_.end()) return made->second;
    // Copying the plan copies only pointers to its placed objects, so each object must be cloned
    // before it is changed.
    auto changed = std::make_shared<room_plan>(*rooms_->plan(name));
    for (std::shared_ptr<const instance>& placed : changed->placed) {
      for (const setting_change& change : changes_) {
        // Types are compared by address, so only objects of exactly this type are changed.
        if (&placed->type() != change.type) continue;
        std::unique_ptr<instance> copy = placed->clone();
        change.rule->apply(*copy, change.value);
        // Checked after every change, not just the last, so settings that depend on each other
        // must be given in an order that is valid at each step.
        if (const std::string_view fault = copy->fault_in_settings(); !fault.empty()) {
          throw content_error(changed->file, 1, std::string(fault));
        }
        placed = std::move(copy);
      }
    }
    return made_[asked] = changed;
  }

 private:
  std::shared_ptr<const room_source> rooms_;
  std::vector<setting_change> changes_;
  mutable std::map<std::string, std::shared_ptr<const room_plan>> made_;
};

}  // namespace

setting_change read_setting_change(const std::string& word) {
  const std::size_t dot = word.find('.');
  const std::size_t equals = word.find('=');
  // The first dot and the first equals sign divide the word, so "door.speed=1.5" has the value
  // 1.5. In "door=1.5" the dot comes too late, and the word is refused.
  if (dot == std::string::npos || equals == std::string::npos || equals < dot) {
    throw usage_error(fmt::format("'{}' is not TYPE.SETTING=VALUE", word));
  }
  setting_change change{.type = find_object_type(word.substr(0, dot))};
  if (change.type == nullptr) {
    throw usage_error(fmt::format("'{}' is not a type of object", word.substr(0, dot)));
  }
  const std::string setting = word.substr(dot + 1, equals - dot - 1);
  change.rule = change.type->find_setting(setting);
  if (change.rule == nullptr) {
    throw usage_error(fmt::format("{} has no setting {}", change.type->name, setting));
  }
  change.value.text = word.substr(equals + 1);
  return change;
}

std::shared_ptr<const room_source> with_changes(std::shared_ptr<const room_source> rooms,
                                                std::vector<setting_change> changes) {
  if (changes.empty()) return rooms;
  return std::make_shared<changed_rooms>(std::move(rooms), std::move(changes));
}

}  // namespace quorbel::rig
