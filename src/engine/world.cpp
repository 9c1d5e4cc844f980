/*
 * Runs the life of a world's objects and the change from one room to the next. Objects come in
 * through make() and admit(), which stores them before their creation logic runs, and leave by
 * being marked removed. Entering a room ends the old one first, then fills the world with clones
 * from a shared plan. Handlers get the world itself and may change it during a pass, so the loops
 * allow for removed objects and growing lists.
 */
#include "engine/world.h"

#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/content_error.h"
#include "engine/object_type.h"

namespace quorbel {
namespace {

const object_type& type_named(std::string_view name) {
  const object_type* type = find_object_type(name);
  if (type == nullptr) throw content_error("there is no object type " + std::string(name));
  return *type;
}

}  // namespace

// An empty plan stands in until a room is entered, so that room() has something to refer to.
world::world(std::shared_ptr<const room_source> rooms)
    : rooms_(std::move(rooms)), room_(std::make_shared<room_plan>()) {}

void world::post(answer news) { posted_.push_back(std::move(news)); }

void world::end_game() {
  // A handler may add to the list, so it is walked by index.
  for (std::size_t i = 0; i < objects_.everything().size(); ++i) {
    instance& each = *objects_.at(objects_.everything()[i]);
    if (!each.removed()) each.game_ended(*this);
  }
}

std::uint64_t world::fingerprint() const {
  std::uint64_t print = luck.state() ^ hash_name(room_->name);
  const auto mix = [&print](double value) {
    // Each result seeds the next step, so the order of the values counts too. Their bits are used,
    // so 0.0 and -0.0 differ.
    print = random_stream(print ^ std::bit_cast<std::uint64_t>(value)).next();
  };
  for (const slot_index slot : objects_.everything()) {
    const instance& each = *objects_.at(slot);
    if (each.removed()) continue;
    for (const double value : {each.x, each.y, each.hspeed, each.vspeed, each.frame, each.xscale,
                               each.yscale, each.angle, each.alpha}) {
      mix(value);
    }
    mix(each.type().key.index);
    mix(each.sprite.hash);
    mix(each.active() ? 1 : 0);
    for (timer_id timer = 0; timer < timer_set::capacity; ++timer) {
      mix(each.timers.remaining(timer));
    }
  }
  return print;
}

// The plan is looked up before the old room is left, so if that throws, the world is as it was.
void world::enter_room(std::string_view name) { enter_room(rooms_->plan(name)); }

void world::enter_room(std::shared_ptr<const room_plan> plan) {
  leave_room();
  room_ = std::move(plan);
  // Drops a room change asked for by a room_ended handler. One asked for by the creation logic
  // below is kept.
  next_room_.clear();
  room_frame_ = 0;
  // Seeded before the objects are made, so their creation logic draws from the same sequence at
  // each entry.
  luck = random_stream(hash_name(room_->own_name));
  backdrops = room_->backdrops;
  view.x = view.y = 0;
  for (const auto& placed : room_->placed) admit(placed->clone());
  // Waits until the whole plan is placed, so a handler can look for objects placed after its own.
  // Awake persistent objects from the old room hear it too.
  for (instance& each : all<instance>()) each.room_started(*this);
}

// Sleeping objects hear of it too: they may have a sound to stop.
void world::leave_room() {
  // A copy, since a handler may create objects. Those don't hear of the end, but the next loop
  // removes them unless they are persistent.
  for (const slot_index slot : std::vector(objects_.everything())) {
    if (instance& each = *objects_.at(slot); !each.removed()) each.room_ended(*this);
  }
  for (const slot_index slot : objects_.everything()) {
    instance& each = *objects_.at(slot);
    if (!each.removed() && !each.type().persistent) objects_.mark_removed(each);
  }
  objects_.sweep();
}

// The pointer leads into `backdrops`, so it is good only until a room is entered or that list
// changes size.
backdrop* world::find_backdrop(std::string_view name) {
  for (backdrop& layer : backdrops) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

instance& world::create(std::string_view type_name, point at, int depth) {
  return admit(make(&type_named(type_name), at, depth));
}

std::unique_ptr<instance> world::make(const object_type* type, point at, int depth) {
  if (type == nullptr) throw std::logic_error("a type was created that lacks its QUORBEL_OBJECT");
  std::unique_ptr<instance> made = type->make();
  made->place(at);
  made->depth = depth;
  return made;
}

instance& world::admit(std::unique_ptr<instance> made) {
  instance& added = objects_.add(std::move(made));
  added.create(*this);
  return added;
}

void world::remove(instance& target) {
  if (target.removed()) return;
  // Marked before the handler runs, so a handler that removes the same object again returns at the
  // test above.
  objects_.mark_removed(target);
  target.on_removed(*this);
}

int world::count(const family_key& family) const {
  int found = 0;
  for ([[maybe_unused]] const instance& each : all(family)) ++found;
  return found;
}

instance* world::find_in(const family_key& family, const box& area, const instance* except) const {
  for (instance& each : members<instance>(objects_, family)) {
    if (&each != except && each.bounds().overlaps(area)) return &each;
  }
  return nullptr;
}

instance* world::find_overlap(const family_key& family, const instance& mover, double dx,
                              double dy) const {
  if (objects_.first_in(family) == object_store::no_slot) return nullptr;
  return find_in(family, mover.bounds(dx, dy), &mover);
}

instance* world::find_living(const family_key& family) const {
  for (slot_index slot = objects_.first_in(family); slot != object_store::no_slot;
       slot = objects_.next_in(family, slot)) {
    // These links lead through sleeping and removed objects alike, so the removed ones are passed
    // over here.
    if (!objects_.at(slot)->removed()) return objects_.at(slot);
  }
  return nullptr;
}

void world::activate(instance& target) {
  if (!target.removed()) target.state_ = instance::life::active;
}

void world::deactivate(instance& target) {
  if (!target.removed()) target.state_ = instance::life::asleep;
}

void world::activate(std::string_view type_name) { activate(type_named(type_name).key); }

void world::activate(const family_key& family) {
  // Walks the store itself, as the queries leave out the very sleepers that are to be woken.
  for (slot_index slot = objects_.first_in(family); slot != object_store::no_slot;
       slot = objects_.next_in(family, slot)) {
    activate(*objects_.at(slot));
  }
}

void world::deactivate_all_but(const instance& awake) {
  // Visits only objects that are active. `awake` is left as it is: if it sleeps, it stays asleep.
  for (instance& each : all<instance>()) {
    if (&each != &awake) deactivate(each);
  }
}

}  // namespace quorbel
