#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quorbel {

// One section of an ini document.
class ini_section {
 public:
  explicit ini_section(const char* name, std::string_view document = {});
  ~ini_section();

  bool exists() const;

  // Empty for a missing key.
  std::string_view get(const char* key) const;
  void set(const char* key, const std::string& value);

  // The whole document, its keys in the order they were set.
  std::string text() const;

 private:
  struct contents;

  const char* name_;
  std::unique_ptr<contents> contents_;
};

}  // namespace quorbel
