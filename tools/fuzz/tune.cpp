// A music file as the bake reads it, with the content's shared phrases: its tunes as plain ABC,
// or a refusal that gives the line and the reason.

#include "bake/error.h"
#include "bake/files.h"
#include "bake/score.h"
#include "fuzz/refusal.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bake::shared_phrases shared(
      {"shared.abc", bake::read_file(QUORBEL_CONTENT_SOURCES "/music/shared.abc")});
  try {
    bake::read_scores({"fuzzed.abc", std::string(reinterpret_cast<const char*>(data), size)},
                      shared);
  } catch (const bake::error& refusal) {
    fuzz::require_line_and_reason(refusal.what());
  }
  return 0;
}
