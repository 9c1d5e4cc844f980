#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/literal.h"
#include "engine/object_type.h"
#include "engine/room.h"

// `--set TYPE.SETTING=VALUE`: the rooms as their files have them, but with one setting of every
// placed object of a type changed, as though the files said so. It lets one room be tried in each
// of the forms that its settings choose between.

namespace quorbel::rig {

struct setting_change {
  const object_type* type = nullptr;
  const setting_rule* rule = nullptr;
  literal value;
};

// Throws usage_error for a type or a setting that does not exist.
setting_change read_setting_change(const std::string& word);

// Throws content_error when a changed object refuses its new settings.
std::shared_ptr<const room_source> with_changes(std::shared_ptr<const room_source> rooms,
                                                std::vector<setting_change> changes);

}  // namespace quorbel::rig
