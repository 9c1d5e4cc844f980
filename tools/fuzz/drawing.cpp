// A drawing as the bake reads it, up to the SVG of each frame that goes to the renderer: plain
// SVG, or a refusal that gives the line and the reason. The drawing stands among the content's
// own, so that it can include them, but is never written to disk.

#include "bake/error.h"
#include "bake/sprite.h"
#include "fuzz/refusal.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path place =
      std::filesystem::path(QUORBEL_CONTENT_SOURCES) / "art" / "cast" / "fuzzed.svg";
  try {
    const bake::drawing art(place, std::string(reinterpret_cast<const char*>(data), size));
    static_cast<void>(bake::sprite_documents(art));
  } catch (const bake::error& refusal) {
    fuzz::require_line_and_reason(refusal.what());
  }
  return 0;
}
