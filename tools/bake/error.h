#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorbel::bake {

// A fault in the content or in a tool, worded for whoever has to mend it: "file:line: reason".
struct error : std::runtime_error {
  explicit error(const std::string& reason) : std::runtime_error(reason) {}
  error(const std::filesystem::path& file, const std::string& reason)
      : error(file.string() + ": " + reason) {}
  error(const std::filesystem::path& file, int line, const std::string& reason)
      : error(file.string() + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace quorbel::bake
