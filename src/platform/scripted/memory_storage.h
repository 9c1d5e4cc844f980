#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace quorbel {

// Storage that lasts as long as the object does, and goes wrong on request.
class memory_storage final : public storage {
 public:
  void begin_group(const save_group& group) override { last_group = group; }
  file_result read(std::string_view name) override;
  file_result write(std::string_view name, std::string_view bytes) override;
  file_result rename(std::string_view from, std::string_view to) override;
  file_result remove(std::string_view name) override;
  file_result find(std::string_view name) override;

  std::map<std::string, std::string, std::less<>> contents;
  save_group last_group;

  std::set<std::string, std::less<>> unreadable;
  bool read_only = false;
  bool full = false;  // a write stops half way

  // As if the program were killed: after this many more writes, renames and removals the next one
  // fails, a write half done, and from then on nothing changes.
  std::optional<int> changes_until_crash;

 private:
  enum class fate : std::uint8_t { allowed, interrupted, refused };

  fate next_change();
};

}  // namespace quorbel
