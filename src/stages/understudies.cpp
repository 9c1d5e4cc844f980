#include "stages/understudies.h"

#include <cmath>

#include "frame/days.h"
#include "frame/stage_number.h"

namespace quorbel {

std::string understudy_for(const std::string& room, const std::vector<std::string>& made) {
  if (room == "CutsceneMeadow") return "PQLanding";
  const int day = stage_number_of(room);
  if (day == 0) return {};

  const day_info& wanted = day_of(day);
  const auto misfit = [&wanted](int stage) {
    return std::abs(day_of(stage).srank_time - wanted.srank_time);
  };
  int best = 0;
  for (const std::string& name : made) {
    const int other = stage_number_of(name);
    const bool looks_alike =
        day_of(other).stage_type == wanted.stage_type && day_of(other).alt_pal == wanted.alt_pal;
    // Only a strictly smaller misfit replaces the best, so the earlier name wins a tie: for a
    // wanted 60, a 50 met before a 70 stays.
    if (looks_alike && (best == 0 || misfit(other) < misfit(best))) best = other;
  }
  return best == 0 ? "" : stage_room_name(best);
}

}  // namespace quorbel
