#pragma once

#include <string_view>

namespace quorbel {

// Lines for whoever looks into a fault. Players never see them.
class debug_log {
 public:
  virtual ~debug_log() = default;

  virtual void write(std::string_view line) = 0;
};

}  // namespace quorbel
