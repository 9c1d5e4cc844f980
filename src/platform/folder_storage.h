#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/storage.h"

namespace quorbel {

// Storage in a folder of a POSIX system. The first write makes the folder. A file that is a
// symbolic link is read and replaced through the link, which stays as it is.
class folder_storage final : public storage {
 public:
  explicit folder_storage(std::string folder) : folder_(std::move(folder)) {}

  file_result read(std::string_view name) override;
  file_result write(std::string_view name, std::string_view bytes) override;
  file_result rename(std::string_view from, std::string_view to) override;
  file_result remove(std::string_view name) override;
  file_result find(std::string_view name) override;

 private:
  std::string path_of(std::string_view name) const;

  std::string folder_;
};

}  // namespace quorbel
