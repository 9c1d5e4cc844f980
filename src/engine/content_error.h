#pragma once

#include <stdexcept>
#include <string>

namespace quorbel {

// Content that is missing or malformed. The message says where and why, ready to be shown.
class content_error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
  content_error(const std::string& file, int line, const std::string& reason)
      : runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace quorbel
