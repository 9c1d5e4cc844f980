#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/pads.h"

// Devices that only note what they were told. A long search switches the noting off.

namespace quorbel {

struct recorded_log final : debug_log {
  void write(std::string_view line) override {
    if (recording) lines.emplace_back(line);
  }

  bool mentions(std::string_view text) const {
    return std::ranges::any_of(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  bool recording = true;
  std::vector<std::string> lines;
};

// A stand-in's diary: a line for each call that does something, as "name argument argument".
struct recorded_calls {
  template <class... Arguments>
  void note(std::string line, const Arguments&... arguments) {
    (line.append(" ").append(word(arguments)), ...);
    calls.push_back(std::move(line));
  }

  std::vector<std::string> calls;

 private:
  static std::string word(std::string_view text) { return std::string(text); }
  static std::string word(long long number) { return std::to_string(number); }
};

struct recorded_motors final : pad_motors {
  struct setting {
    int pad = 0;
    double left = 0;
    double right = 0;

    bool operator==(const setting&) const = default;
  };

  void set(int pad, double left, double right) override {
    if (recording) history.push_back({pad, left, right});
  }

  // The strengths that the pad's motors run at.
  setting now(int pad = 0) const {
    const auto last = std::ranges::find(history.rbegin(), history.rend(), pad, &setting::pad);
    return last != history.rend() ? *last : setting{.pad = pad};
  }

  bool recording = true;
  std::vector<setting> history;
};

}  // namespace quorbel
