#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// A stage's type: it chooses the scenery, the music and, in Sea and Space, the gravity.
// clang-format off
enum class theme : std::uint8_t {
  none, beach, castle, cave, desert, forest, jungle, meadow, office,
  port, sea, sewer, snow, space, swamp, temple,
};
// clang-format on

// From its name as content files write it: "Forest".
std::optional<theme> theme_named(std::string_view name);

// As it stands in the names of assets: "forest".
std::string asset_word(theme type);

}  // namespace quorbel
