/*
 * Finds an operating system by its exact, case-sensitive name.
 */
#include "platform/device.h"

#include <algorithm>
#include <array>

namespace quorbel {

std::optional<operating_system> operating_system_named(std::string_view name) {
  // In the enumerators' order, since the position becomes the value: "ps4" stands at 2, as does
  // operating_system::ps4.
  static constexpr std::array<std::string_view, 8> names{"windows", "xbox_one", "ps4",     "ps5",
                                                         "switch",  "ios",      "android", "other"};
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<operating_system>(found - names.begin());
}

}  // namespace quorbel
