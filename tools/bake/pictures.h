#pragma once

#include <string>
#include <vector>

#include "bake/job.h"

namespace quorbel::bake {

// A job for each drawing in the content's "art" that has sprites or fonts. It makes
// "pictures/PAGE@1x.png", "pictures/PAGE@2x.png" and a "sprites.index" of these lines:
//
//   page NAME W H
//   sprite NAME W H ORIGIN_X ORIGIN_Y MASK_L MASK_T MASK_R MASK_B FPS
//   frame PAGE X Y W H DX DY
//   font NAME LINE_HEIGHT SPACING
//   glyph CODEPOINT ADVANCE PAGE X Y W H DX DY
//
// Pages come first and count from 0. X Y W H is a rectangle of the 1× page, and DX DY is its place
// from the sprite's top-left corner, or from the pen at the top of the line.
std::vector<job> picture_jobs(const fs::path& content);

// One index out of those of the jobs, with the pages numbered afresh.
std::string join_sprite_indexes(const std::vector<std::string>& indexes);

}  // namespace quorbel::bake
