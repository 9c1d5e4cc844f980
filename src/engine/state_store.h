/*
 * Keeps values of unrelated types in one vector by giving each type a fixed slot number and hiding
 * its value behind a base class, so that an entry can be copied without knowing its type.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quorbel {

// One value of each type that is asked for, made on first use and copied with the store.
class state_store {
 public:
  state_store() = default;
  state_store(const state_store& other);
  state_store& operator=(const state_store& other);
  state_store(state_store&&) noexcept = default;
  state_store& operator=(state_store&&) noexcept = default;
  ~state_store() = default;

  template <class T>
  T& get() {
    // Slot numbers are shared by all stores, so slots in between may stay null. Growing moves only
    // the pointers, so references handed out earlier still hold.
    if (index_of<T> >= entries_.size()) entries_.resize(index_of<T> + 1);
    auto& found = entries_[index_of<T>];
    if (!found) found = std::make_unique<holder<T>>();
    return static_cast<holder<T>&>(*found).value;
  }

  template <class T>
  const T& get() const {
    if (index_of<T> < entries_.size() && entries_[index_of<T>]) {
      return static_cast<const holder<T>&>(*entries_[index_of<T>]).value;
    }
    // A const store can't add an entry, so a type not yet asked for reads as one default value
    // shared by all stores.
    static const T untouched{};
    return untouched;
  }

 private:
  struct entry {
    virtual ~entry() = default;
    virtual std::unique_ptr<entry> clone() const = 0;
    virtual void take_value_of(const entry& other) = 0;  // of the same type
  };

  template <class T>
  struct holder final : entry {
    std::unique_ptr<entry> clone() const override { return std::make_unique<holder>(*this); }
    void take_value_of(const entry& other) override {
      value = static_cast<const holder&>(other).value;
    }
    T value{};
  };

  static std::size_t next_index();

  template <class T>
  static inline const std::size_t index_of = next_index();

  std::vector<std::unique_ptr<entry>> entries_;
};

}  // namespace quorbel
