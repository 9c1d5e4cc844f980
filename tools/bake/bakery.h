#pragma once

#include "bake/files.h"

namespace quorbel::bake {

// Turns the content into the files that the game reads, and tells how many jobs had to run.
// If any fail, it throws with the faults of them all and leaves `out` as it was.
int bake_content(const fs::path& content, const fs::path& out, const fs::path& cache);

}  // namespace quorbel::bake
