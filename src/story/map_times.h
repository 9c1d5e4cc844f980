#pragma once

#include <string>
#include <string_view>
#include <vector>

// The best times that the world maps show, and their sum.

namespace quorbel {

// "MM:SS.hh" in hundredths. Anything else, a stage never finished included, is ten minutes.
int hundredths_in(std::string_view time_text);

// The stored times of every stage added up, as "HH:MM:SS:hh". The table's first entry stands for
// no stage and is left out.
std::string total_time_string(const std::vector<std::string>& best_times);

}  // namespace quorbel
