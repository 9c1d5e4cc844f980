/*
 * Keeps objects in numbered slots and threads them into one list per family, by slot number
 * instead of pointer. add() fills a free slot and links it at the end of its families' lists;
 * mark_removed() flags and queues an object; sweep() then unlinks and destroys what was queued. A
 * freed slot is used again, which is why find() asks for the serial too.
 */
#include "engine/object_store.h"

#include <limits>
#include <stdexcept>

#include "engine/object_type.h"

namespace quorbel {

// Slot 0 stands for no_slot, so it exists from the start, holds no object and is never handed out.
object_store::object_store() : slots_(1) {
  index_.ends.resize(object_types().back()->key.index + 2);
  index_.links.resize(1);
  index_.phases.resize(phase_count);
}

object_store::object_store(const object_store& other) { *this = other; }

object_store& object_store::operator=(const object_store& other) {
  if (this == &other) return *this;
  index_ = other.index_;
  // An object already in the slot takes the other's value in place, so that a store that is copied
  // into again and again allocates only for what has changed since.
  slots_.resize(other.slots_.size());
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const instance* source = other.slots_[slot].get();
    std::unique_ptr<instance>& kept = slots_[slot];
    if (source == nullptr) {
      kept.reset();
    } else if (kept == nullptr || !kept->take_value_of(*source)) {
      kept = source->clone();
    }
  }
  return *this;
}

instance& object_store::add(std::unique_ptr<instance> made) {
  if (index_.free_slots.empty()) {
    // The highest slot is 65535; at 65536 entries, slot 0 included, the next number would not fit
    // slot_index.
    if (slots_.size() > std::numeric_limits<slot_index>::max()) {
      throw std::length_error("the room has too many objects");
    }
    index_.free_slots.push_back(static_cast<slot_index>(slots_.size()));
    slots_.emplace_back();
    index_.links.emplace_back();
  }
  instance& added = *made;
  added.slot_ = index_.free_slots.back();
  // Serials start at 1, since 0 marks a handle without a target.
  added.serial_ = ++index_.newest_serial;
  index_.free_slots.pop_back();
  slots_[added.slot_] = std::move(made);

  link(added);
  index_.everything.push_back(added.slot_);
  for (int which = 0; which < phase_count; ++which) {
    if (added.type().takes_part[which]) index_.phases[which].push_back(added.slot_);
  }
  return added;
}

// Call it once per object: at a second entry for the slot, sweep() would find it already empty.
void object_store::mark_removed(instance& target) {
  target.state_ = instance::life::removed;
  index_.removed.push_back(target.slot_);
}

void object_store::sweep() {
  if (index_.removed.empty()) return;
  for (const slot_index slot : index_.removed) {
    // unlink() reads the object's type, so it comes before the reset.
    unlink(*at(slot));
    slots_[slot].reset();
    index_.free_slots.push_back(slot);
  }
  index_.removed.clear();
  // The emptied slots must leave these lists before add() fills them again, or a new object would
  // be listed twice.
  const auto is_free = [this](slot_index slot) { return at(slot) == nullptr; };
  std::erase_if(index_.everything, is_free);
  for (auto& taking_part : index_.phases) std::erase_if(taking_part, is_free);
}

void object_store::link(const instance& added) {
  const object_type& type = added.type();
  for (int level = 0; level <= type.key.level; ++level) {
    family_ends& ends = index_.ends[type.lineage[level]];
    // Adding 5 after 3 sets 5's previous to 3, 3's next to 5 and last to 5, so ends.last is read
    // before it changes.
    index_.links[added.slot_].previous[level] = ends.last;
    index_.links[added.slot_].next[level] = no_slot;
    (ends.last == no_slot ? ends.first : index_.links[ends.last].next[level]) = added.slot_;
    ends.last = added.slot_;
  }
}

void object_store::unlink(const instance& gone) {
  const object_type& type = gone.type();
  for (int level = 0; level <= type.key.level; ++level) {
    family_ends& ends = index_.ends[type.lineage[level]];
    // Taking 5 out of 3, 5, 8 makes 3's next 8 and 8's previous 3; at either end of the list,
    // first or last moves instead.
    const slot_index previous = index_.links[gone.slot_].previous[level];
    const slot_index next = index_.links[gone.slot_].next[level];
    (previous == no_slot ? ends.first : index_.links[previous].next[level]) = next;
    (next == no_slot ? ends.last : index_.links[next].previous[level]) = previous;
  }
}

}  // namespace quorbel
