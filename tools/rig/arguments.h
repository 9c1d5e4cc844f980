#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorbel::rig {

// A command line that makes no sense. The command's usage is printed after the message.
class usage_error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The words after a command's name, taken from the left.
class arguments {
 public:
  explicit arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool empty() const { return next_ == words_.size(); }

  // `what` names the word in the error when there is none.
  std::string take(std::string_view what);
  std::vector<std::string> take_rest();
  void expect_end() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// A whole number, 0 or more.
int count_in(std::string_view word);

}  // namespace quorbel::rig
