#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorbel::bake {

// A fault in an expression. Whoever knows the file and the line turns it into an `error`.
struct expression_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number or a word. A word that looks like a number is both, and keeps its spelling.
class value {
 public:
  explicit value(double number) : number_(number) {}
  explicit value(std::string word);

  bool is_number() const { return number_.has_value(); }
  bool holds() const { return number_ ? *number_ != 0 : !word_.empty(); }
  double number() const;
  std::string text() const;

  bool operator==(const value& other) const;

 private:
  std::optional<double> number_;
  std::string word_;
};

// The names in force. A later one hides an earlier one.
using scope = std::vector<std::pair<std::string, value>>;

}  // namespace quorbel::bake
