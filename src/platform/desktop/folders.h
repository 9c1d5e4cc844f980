#pragma once

#include <string>

namespace quorbel {

// The baked content: beside the program, as built, or in ../share/games/quorbel, as installed.
// Throws content_error when it is in neither place.
std::string content_folder();

// Where the player's files belong: never where the content is, so that removing the game leaves
// them. It may not exist yet.
std::string data_folder();

}  // namespace quorbel
