#pragma once

#include <string>
#include <string_view>

#include "platform/save_service.h"
#include "platform/storage.h"

namespace quorbel {

// Keeps a saved game so that no crash, full disk or damaged file can take it away.
//
//   NAME            the latest save
//   NAME.copy       its twin, so that damage to either loses nothing
//   NAME.previous   the save before it
//   NAME.new        a file being written; the others only ever change by a rename
//   ….aside1, 2…    a damaged or unknown file, moved out of the way and never touched again
class save_vault {
 public:
  // The first of the three that is whole. It fails only if there is none, and something that may
  // hold a game could not be read or set aside. A file that could not be read is never moved: it
  // may be whole, and the trouble may pass.
  save_answer load(storage& files, const save_slot& slot);

  // Fails, writing nothing, while any of the three cannot be read.
  save_answer save(storage& files, const save_slot& slot, std::string_view bytes);

 private:
  std::string known_;  // what was last loaded or saved: only this may be written over
};

}  // namespace quorbel
