#include "stages/understudies.h"

#include <algorithm>

#include "frame/days.h"
#include "frame/globals.h"
#include "frame/stage_number.h"

namespace quorbel {

std::string understudy_for(const std::string& room, const std::vector<std::string>& made) {
  if (room == "CutsceneMeadow") return "PQLanding";
  const int day = stage_number_of(room);
  if (day == 0) return {};
  for (int other = 1; other <= stage_count; ++other) {
    const bool looks_alike = day_of(other).stage_type == day_of(day).stage_type &&
                             day_of(other).alt_pal == day_of(day).alt_pal;
    if (looks_alike && std::ranges::count(made, stage_room_name(other)) > 0) {
      return stage_room_name(other);
    }
  }
  return {};
}

}  // namespace quorbel
