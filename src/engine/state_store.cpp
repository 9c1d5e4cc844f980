#include "engine/state_store.h"

namespace quorbel {

state_store::state_store(const state_store& other) {
  entries_.reserve(other.entries_.size());
  for (const auto& each : other.entries_) entries_.push_back(each ? each->clone() : nullptr);
}

// Each index holds one type, so a value already made takes the other's in place.
state_store& state_store::operator=(const state_store& other) {
  if (this == &other) return *this;
  entries_.resize(other.entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const entry* source = other.entries_[i].get();
    if (source == nullptr) {
      entries_[i].reset();
    } else if (entries_[i] == nullptr) {
      entries_[i] = source->clone();
    } else {
      entries_[i]->take_value_of(*source);
    }
  }
  return *this;
}

std::size_t state_store::next_index() {
  static std::size_t next = 0;
  return next++;
}

}  // namespace quorbel
