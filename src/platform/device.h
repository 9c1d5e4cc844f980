#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorbel {

enum class operating_system : std::uint8_t {
  windows,  // every desktop reports this one, so that its players get keyboard prompts
  xbox_one,
  ps4,
  ps5,
  nintendo_switch,
  ios,
  android,
  other,
};

// By the names above, with "switch" for nintendo_switch.
std::optional<operating_system> operating_system_named(std::string_view name);

struct device_facts {
  operating_system system = operating_system::windows;
  int display_width = 1920;
  int display_height = 1080;
  bool tablet = false;
  bool paused_by_system = false;  // the player has left for another program, or a system menu
};

}  // namespace quorbel
