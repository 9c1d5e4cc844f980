// Bakes every sound that is not music: effects, jingles, voices, haptics and ambiences.
#pragma once

#include <vector>

#include "bake/files.h"
#include "bake/job.h"

namespace quorbel::bake {

// Turns the recipes in sounds/*.txt into sounds/NAME.ogg and their lines of the index.
std::vector<job> effect_jobs(const fs::path& content);

}  // namespace quorbel::bake
