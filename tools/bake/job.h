#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace quorbel::bake {

// One piece of the bake. It runs only when the cache has no result for its name, its recipe and
// the contents of its inputs, and it may run beside any other job.
struct job {
  std::string name;              // unique, such as "music/meadow"
  std::string recipe;            // all else that decides the result: a format version, settings
  std::vector<fs::path> inputs;  // the source and whatever it includes

  // Fills an empty folder, which is laid out like the output ("sounds/jump.ogg"), or throws.
  // Its "sounds.index" or "sprites.index" is joined with those of the other jobs. Every other
  // file that it leaves there is shipped, so working files go in its subfolder "tmp", which is
  // made before and removed after.
  std::function<void(const fs::path& folder)> bake;
};

}  // namespace quorbel::bake
