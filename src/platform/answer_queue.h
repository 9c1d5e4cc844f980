#pragma once

#include <utility>
#include <vector>

#include "engine/answer.h"

namespace quorbel {

// Where services leave their answers for the next frame.
class answer_queue {
 public:
  template <class Report>
  void post(Report report) {
    waiting_.push_back(answer::of(std::move(report)));
  }

  std::vector<answer> take_all() { return std::exchange(waiting_, {}); }

 private:
  std::vector<answer> waiting_;
};

}  // namespace quorbel
