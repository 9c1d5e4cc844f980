#pragma once

namespace quorbel {

// Answers. What a pad holds comes with the frame's input.
struct pad_connected {
  int pad = 0;
};
struct pad_lost {
  int pad = 0;
};

class pad_motors {
 public:
  virtual ~pad_motors() = default;

  // Strengths from 0 to 1, which hold until they are set again. An absent pad ignores them.
  virtual void set(int pad, double left, double right) = 0;
};

}  // namespace quorbel
