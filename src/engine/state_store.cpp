#include "engine/state_store.h"

namespace quorbel {

state_store::state_store(const state_store& other) {
  entries_.reserve(other.entries_.size());
  for (const auto& each : other.entries_) entries_.push_back(each ? each->clone() : nullptr);
}

std::size_t state_store::next_index() {
  static std::size_t next = 0;
  return next++;
}

}  // namespace quorbel
