#pragma once

#include <string>

#include "engine/room_file.h"

namespace quorbel {

// Adds what follows from a room's theme, so that its file holds only design:
//   scenery Forest [alt]   the theme's ground and backgrounds
//   stage Forest [alt]     those, and the objects that every stage needs
void furnish(room_plan& plan, const statement& line, const room_dialect& dialect,
             const std::string& content_folder);

}  // namespace quorbel
