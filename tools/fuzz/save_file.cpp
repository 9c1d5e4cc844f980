// The save file as a load reads it: a damaged file is set aside unread, a whole one becomes
// globals, and what the game writes of those globals is whole and reads back the same.

#include <cstdio>
#include <cstdlib>

#include "frame/save_file.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const progress_lists present;
  if (!is_whole_save(bytes)) return 0;
  const std::string written = write_save(read_save(bytes, present));
  if (!is_whole_save(written) || write_save(read_save(written, present)) != written) {
    std::fprintf(stderr, "The save does not read back as it was written:\n%s\n", written.c_str());
    std::abort();
  }
  return 0;
}
