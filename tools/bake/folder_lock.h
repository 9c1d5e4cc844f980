#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/error.h"
#include "bake/files.h"

namespace quorbel::bake {

// Makes a folder if need be, and keeps other bakes waiting at it for as long as the lock lives.
class folder_lock {
 public:
  explicit folder_lock(const fs::path& folder) {
    fs::create_directories(folder);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) throw error(folder, "cannot be opened");
    flock(descriptor_, LOCK_EX);
  }
  ~folder_lock() { close(descriptor_); }

  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace quorbel::bake
