#include "rig/verdict.h"

#include <fmt/core.h>

#include "frame/days.h"
#include "frame/stage_number.h"
#include "solver/replay.h"

namespace quorbel::rig {

bool report_route(const world& start, const input_script& route) {
  auto [hundredths, fault] = solver::replay(start, route);
  const int day = stage_number(start);
  const double target = day_of(day).srank_time;
  const double ratio = hundredths / target;
  if (fault.empty() && day != 0) {
    if (ratio < solver::least_share_of_target) fault = "too short, or it has a shortcut";
    if (ratio > solver::most_share_of_target) fault = "too long for the star to be won";
  }
  fmt::print("{} {:.0f} {:.0f} {:.3f}\n", start.room().name, hundredths, target, ratio);
  if (!fault.empty()) fmt::print(stderr, "{}: {}\n", start.room().name, fault);
  return fault.empty();
}

}  // namespace quorbel::rig
