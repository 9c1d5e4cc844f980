// A room's text as the game reads it, theme and scenery included: a room, or a refusal that gives
// the line and the reason.

#include "engine/content_error.h"
#include "fuzz/refusal.h"
#include "stages/room_catalogue.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const room_catalogue rooms(QUORBEL_CONTENT_SOURCES);
  try {
    rooms.read({reinterpret_cast<const char*>(data), size}, "Fuzzed.room");
  } catch (const content_error& refusal) {
    fuzz::require_line_and_reason(refusal.what());
  }
  return 0;
}
