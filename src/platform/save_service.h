#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"

namespace quorbel {

// Where a saved game is kept.
struct save_slot {
  save_group group;
  std::string_view file;
  bool (*is_whole)(std::string_view bytes) = nullptr;  // tells a good file from a damaged one
};

// clang-format off
enum class save_error : std::uint16_t {
  none = 0, other = 1000, cancelled = 1001, corrupt = 1002, out_of_space = 1003,
};
// clang-format on

// How a save or a load ended.
struct save_answer {
  int id = 0;
  save_error error = save_error::none;
  std::vector<std::string> remarks;  // for the log
  std::string bytes;                 // that a load found; empty if nothing was ever saved

  bool failed() const { return error != save_error::none; }
};

// Saves and loads, one after another in the order they were started, through a save_vault.
class save_service {
 public:
  save_service();
  ~save_service();

  // From now on the disk is waited for on another thread. Whoever asks for that calls finish()
  // before the storage goes.
  void work_in_background();

  // Each gives the id that its answer will carry.
  int start_save(storage& files, const save_slot& slot, std::string bytes);
  int start_load(storage& files, const save_slot& slot);

  // Those of the operations that have ended.
  std::vector<save_answer> take_answers();

  // Waits for every operation to end.
  void finish();

 private:
  struct work;
  std::unique_ptr<work> work_;
};

}  // namespace quorbel
