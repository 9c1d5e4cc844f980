#pragma once

#include <map>
#include <string>

#include "bake/files.h"

namespace quorbel::bake {

// What the output folder is to hold, by names within it.
class output {
 public:
  // A file that never changes, so that the output may share it.
  void link(const fs::path& name, const fs::path& file);
  void write(const fs::path& name, std::string bytes);

  // Brings a folder up to date. It leaves alone what is already right and what no bake put there.
  void publish(const fs::path& folder) const;

 private:
  void remove_stale(const fs::path& folder) const;

  std::map<fs::path, fs::path> links_;
  std::map<fs::path, std::string> texts_;
};

}  // namespace quorbel::bake
