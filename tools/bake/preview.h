#pragma once

#include <cstdint>
#include <string>

#include "bake/files.h"
#include "bake/image.h"

namespace quorbel::bake {

struct preview_options {
  std::string glob = "*";
  double zoom = 2;
  bool marks = false;  // sizes, masks and origins
  std::uint32_t background = 0x7f93a6;
  std::string sample = "The quick brown fox jumps over the lazy dog, 1234567890 times!";
};

// A labelled contact sheet of a drawing: every frame of its sprites, and its fonts as running text.
image preview(const fs::path& file, const preview_options& options);

}  // namespace quorbel::bake
