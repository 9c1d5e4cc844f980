#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/theme.h"

namespace quorbel {

// All that is known of a day's stage, apart from its room.
struct day_info {
  theme stage_type = theme::none;
  bool alt_pal = false;
  double srank_time = 0;  // the star's target, in hundredths of a second
  std::string level_name;
  std::string dialog;  // the conversation's turns, with '|' between them
};

// The stages of the world map that have no star to win.
inline constexpr std::array no_stars_list = {1, 2, 10, 20, 30, 40, 50};

// By stage number; 0 gives a harmless blank.
const day_info& day_of(int stage);

// The table that the files of a content folder's days/ make. Throws content_error.
std::vector<day_info> read_days(const std::string& content_folder);

// Fills the table that day_of reads: once, before the first world exists.
void load_days(const std::string& content_folder);

}  // namespace quorbel
