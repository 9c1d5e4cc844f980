// A drawing as the bake reads it, up to the SVG of each frame that goes to the renderer: plain
// SVG, or a refusal that gives the line and the reason. The drawing stands among the content's
// own, in a copy of content/art, so that it can include them.

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "bake/error.h"
#include "bake/sprite.h"
#include "fuzz/refusal.h"

using namespace quorbel;
namespace fs = std::filesystem;

namespace {

struct art_copy {
  fs::path folder;
  fs::path drawing;

  art_copy() {
    std::string name = (fs::temp_directory_path() / "quorbel-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    folder = name;
    fs::copy(fs::path(QUORBEL_CONTENT_SOURCES) / "art", folder / "art",
             fs::copy_options::recursive);
    drawing = folder / "art" / "cast" / "fuzzed.svg";
  }
  ~art_copy() { fs::remove_all(folder); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const art_copy art;
  std::ofstream(art.drawing, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    static_cast<void>(bake::sprite_documents(bake::drawing(art.drawing)));
  } catch (const bake::error& refusal) {
    fuzz::require_line_and_reason(refusal.what());
  }
  return 0;
}
