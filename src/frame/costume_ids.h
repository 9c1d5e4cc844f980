#pragma once

#include <array>
#include <string_view>

namespace quorbel {

// What the hero can wear, in the shop's order, which is that of costumes_unlocked.
inline constexpr std::array<std::string_view, 11> costume_ids = {
    "pibbet", "grumblebunjr", "flimbo", "carrot", "cursed",   "daikonjr",
    "pposs",  "granpibbet",   "zorvan", "peanut", "pineapple"};

}  // namespace quorbel
