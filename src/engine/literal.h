#pragma once

#include <string>
#include <string_view>

namespace quorbel {

// The value of a setting as a room file writes it: true, -1.5, "text" or a bare word. Each reader
// throws content_error, with the reason alone, when the value is not what it reads.
struct literal {
  std::string text;
  bool quoted = false;

  bool flag() const;
  double number() const;
  double number(double low, double high) const;
  int whole_number(int low, int high) const;
};

// Throws the reason as a content_error. Whoever reads the file adds the place.
[[noreturn]] void refuse(const std::string& reason);

}  // namespace quorbel
