#pragma once

#include <memory>
#include <utility>

namespace quorbel {

// A value too big to copy with every world. Copies share it until one of them edits it.
template <class T>
class shared {
 public:
  shared() : value_(std::make_shared<const T>()) {}
  explicit shared(T value) : value_(std::make_shared<const T>(std::move(value))) {}

  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }

  // Makes a copy of its own to change. The reference holds until this is next copied or edited.
  T& edit() {
    auto own = std::make_shared<T>(*value_);
    value_ = own;
    return *own;
  }

 private:
  std::shared_ptr<const T> value_;
};

}  // namespace quorbel
