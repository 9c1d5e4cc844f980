#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace quorbel {

enum class phase : std::uint8_t;

// Owns a world's objects. Each family is a list threaded through the slots in creation order, so a
// query costs what the family holds, and a copy of the store has no pointer to mend.
class object_store {
 public:
  static constexpr slot_index no_slot = 0;

  object_store();
  object_store(const object_store& other);
  object_store& operator=(const object_store& other);
  object_store(object_store&&) noexcept = default;
  object_store& operator=(object_store&&) noexcept = default;
  ~object_store() = default;

  instance& add(std::unique_ptr<instance> made);

  // A removed object stays where it is, unseen, until sweep(): references to it hold till then.
  void mark_removed(instance& target);
  void sweep();

  instance* at(slot_index slot) const { return slots_[slot].get(); }
  instance* find(slot_index slot, std::uint32_t serial) const {
    instance* found = slot < slots_.size() ? at(slot) : nullptr;
    return found != nullptr && found->serial() == serial && !found->removed() ? found : nullptr;
  }

  slot_index first_in(const family_key& family) const { return index_.ends[family.index].first; }
  slot_index next_in(const family_key& family, slot_index slot) const {
    return index_.links[slot].next[family.level];
  }

  // Slots in creation order, sleeping and removed objects included.
  const std::vector<slot_index>& everything() const { return index_.everything; }
  const std::vector<slot_index>& in_phase(phase which) const {
    return index_.phases[static_cast<std::size_t>(which)];
  }

  std::uint32_t newest_serial() const { return index_.newest_serial; }

 private:
  struct family_ends {
    slot_index first = no_slot;
    slot_index last = no_slot;
  };
  struct family_links {
    std::array<slot_index, max_family_depth> previous{};
    std::array<slot_index, max_family_depth> next{};
  };
  struct index {
    std::vector<family_ends> ends;    // by family
    std::vector<family_links> links;  // by slot
    std::vector<slot_index> everything;
    std::vector<std::vector<slot_index>> phases;
    std::vector<slot_index> free_slots;
    std::vector<slot_index> removed;
    std::uint32_t newest_serial = 0;
  };

  void link(const instance& added);
  void unlink(const instance& gone);

  std::vector<std::unique_ptr<instance>> slots_;
  index index_;
};

// The active members of a family, oldest first. Objects may be made and removed along the way;
// those made are not visited.
template <class T>
class members {
 public:
  struct end_mark {};

  class iterator {
   public:
    iterator(const object_store& store, const family_key& family)
        : store_(&store),
          family_(family),
          newest_(store.newest_serial()),
          slot_(store.first_in(family)) {
      skip_inactive();
    }

    T& operator*() const { return static_cast<T&>(*store_->at(slot_)); }
    bool operator==(end_mark /*end*/) const { return slot_ == object_store::no_slot; }
    iterator& operator++() {
      slot_ = store_->next_in(family_, slot_);
      skip_inactive();
      return *this;
    }

   private:
    void skip_inactive() {
      while (slot_ != object_store::no_slot) {
        const instance& candidate = *store_->at(slot_);
        if (candidate.active() && candidate.serial() <= newest_) return;
        slot_ = store_->next_in(family_, slot_);
      }
    }

    const object_store* store_;
    family_key family_;
    std::uint32_t newest_;
    slot_index slot_;
  };

  members(const object_store& store, const family_key& family) : store_(&store), family_(&family) {}

  iterator begin() const { return {*store_, *family_}; }
  end_mark end() const { return {}; }

  T* first() const {
    const iterator found = begin();
    return found == end() ? nullptr : &*found;
  }

 private:
  const object_store* store_;
  const family_key* family_;
};

}  // namespace quorbel
