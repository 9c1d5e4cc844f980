#pragma once

#include <string>

namespace quorbel {

// A run of so many frames as MM:SS.hh. What is shown stops at ten minutes.
std::string time_string_for(int frames);

// The same run in hundredths of a second, never capped: what is judged and posted.
constexpr double hundredths_for(int frames) { return frames * 1.6666667; }

}  // namespace quorbel
