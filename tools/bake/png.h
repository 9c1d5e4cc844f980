#pragma once

#include <string>

#include "bake/image.h"

namespace quorbel::bake {

// The bytes of a PNG file, with a palette where one serves. The image's alpha has to be straight.
std::string encode_png(const image& source);

}  // namespace quorbel::bake
