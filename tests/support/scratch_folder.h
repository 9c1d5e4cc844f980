#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorbel {

// An empty folder that goes away with all that was put in it.
struct scratch_folder {
  scratch_folder() {
    std::string name = std::filesystem::temp_directory_path() / "quorbel-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path = name;
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  ~scratch_folder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

}  // namespace quorbel
