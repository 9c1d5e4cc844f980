#pragma once

#include <string>

#include "bake/image.h"

namespace quorbel::bake {

// The bytes of an RGBA PNG file. The image's alpha has to be straight.
std::string encode_png(const image& source);

}  // namespace quorbel::bake
