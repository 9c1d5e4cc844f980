// Bakes tunes written in ABC into Ogg files of one loudness that loop without a seam.
#pragma once

#include <vector>

#include "bake/job.h"
#include "bake/midi.h"
#include "bake/samples.h"
#include "bake/score.h"

namespace quorbel::bake {

// A job for each tune in the "music" folder of `content`.
std::vector<job> music_jobs(const fs::path& content);

// The notes of a tune as the band plays them; every track ends on the last bar line.
// Throws "file:line: reason" for a fault in the tune. Working files go in `scratch`.
midi_file perform(const score& tune, const fs::path& scratch);

}  // namespace quorbel::bake
