#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorbel {

// `absent` means that the file is known not to exist. Any doubt about that is `failed`.
enum class file_status : std::uint8_t { done, absent, failed };

struct [[nodiscard]] file_result {
  file_status status = file_status::done;
  std::string error;  // why not, for the log
  std::string bytes;  // of a file that was read
  bool out_of_space = false;

  bool done() const { return status == file_status::done; }
  bool absent() const { return status == file_status::absent; }
  bool failed() const { return status == file_status::failed; }
};

// What a console's own menus are told of the saved game that is about to be written or read.
struct save_group {
  std::string_view name;
  std::string_view title;
  std::string_view subtitle;  // this and the size are given for a save only
  int slot_size = 0;
  bool show_dialog = false;
  int pad_index = 0;
};

// The game's own files, by plain name. An operation that reports `done` has reached the disk.
class storage {
 public:
  virtual ~storage() = default;

  // Comes before each save and each load. A plain folder has no use for it.
  virtual void begin_group(const save_group& /*group*/) {}

  virtual file_result read(std::string_view name) = 0;

  // Makes or replaces the file. A failure or a crash may leave any part of it behind, so whatever
  // matters is written under another name and then renamed.
  virtual file_result write(std::string_view name, std::string_view bytes) = 0;

  // Replaces `to`, if there is one, wholly or not at all.
  virtual file_result rename(std::string_view from, std::string_view to) = 0;

  virtual file_result remove(std::string_view name) = 0;

  // `done` when there is something of that name, readable or not.
  virtual file_result find(std::string_view name) = 0;
};

}  // namespace quorbel
