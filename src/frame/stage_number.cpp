/*
 * Converts between stage numbers and the names of their rooms.
 */
#include "frame/stage_number.h"

#include <charconv>

#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr std::string_view prefix = "Level";

}  // namespace

int stage_number_of(std::string_view room_name) {
  if (!room_name.starts_with(prefix)) return 0;
  int number = 0;
  const auto read = std::from_chars(room_name.begin() + prefix.size(), room_name.end(), number);
  // The digits must reach the end of the name: "Level42b" stops at the b and gives 0. "Level"
  // alone leaves the number at 0.
  return read.ptr == room_name.end() && number >= 1 && number <= stage_count ? number : 0;
}

int stage_number(const world& w) { return stage_number_of(w.room().name); }

std::string stage_room_name(int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace quorbel
