#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorbel::fuzz {

// A reader of content refuses with "FILE:LINE: reason", so that whoever wrote it can mend it. A
// refusal that says less is a fault of the reader, and stops the fuzzer.
inline void require_line_and_reason(std::string_view message) {
  const std::size_t reason = message.find(": ");
  const std::size_t colon = message.rfind(':', reason == std::string_view::npos ? 0 : reason - 1);
  const std::string_view line = reason == std::string_view::npos || colon == std::string_view::npos
                                    ? std::string_view()
                                    : message.substr(colon + 1, reason - colon - 1);
  const bool numbered = !line.empty() && line.find_first_not_of("0123456789") == line.npos &&
                        line != "0" && line.front() != '0';
  if (numbered && message.size() > reason + 2) return;
  std::fprintf(stderr, "A refusal without its line and reason: %.*s\n",
               static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace quorbel::fuzz
