#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object_store.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/state_store.h"
#include "engine/tweens.h"

namespace quorbel {

// A running room, and all that outlasts it. It is a value: a copy goes its own way, and goes the
// same way if it is given the same input.
class world {
 public:
  explicit world(std::shared_ptr<const room_source> rooms);

  // --- Running ---

  // One sixtieth of a second: a waiting room change, animation, answers, begin step, tweens,
  // timers, step, motion, contacts, end step, draw step. Each pass visits objects in creation
  // order; one made during a pass joins from the next pass on.
  void step(const input_state& held = {});

  // The world through `view`, then the overlay.
  void draw(draw_list& list) const;

  // The world alone as seen in `area`, leaving out whatever is nearer than `nearest_depth`.
  snapshot take_snapshot(rect area, int nearest_depth = std::numeric_limits<int>::min()) const;

  // Every listener hears it in the next frame; a sleeping one when it wakes.
  void post(answer news);

  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Tells every object, awake or not, that the program is closing.
  void end_game();

  // Steps since the room was entered.
  int room_frame() const { return room_frame_; }

  // Equal for worlds whose objects stand, move, look and wait alike.
  std::uint64_t fingerprint() const;

  // --- Rooms ---

  // At the start of the next frame, so that a room has always had a step when it is first drawn.
  void go_to_room(std::string_view name) { next_room_ = name; }
  void restart_room() { go_to_room(room().name); }

  // At once: for whoever drives the world, not for its objects.
  void enter_room(std::string_view name);
  void enter_room(std::shared_ptr<const room_plan> plan);

  const room_plan& room() const { return *room_; }
  const std::shared_ptr<const room_source>& rooms() const { return rooms_; }

  // Whether the pixel lies in solid ground. Outside the room there is none.
  bool solid_at(double x, double y) const { return room_->ground.probe(x, y) == tile::solid; }

  // Null when the room has none of that name.
  backdrop* find_backdrop(std::string_view name);

  // --- Objects ---

  // Makes an object and runs its creation logic at once.
  template <class T>
  T& create(point at, int depth) {
    return create<T>(at, depth, [](T&) {});
  }

  // `configure` stands in for a room's settings: it runs before the creation logic.
  template <class T, class Configure>
  T& create(point at, int depth, Configure configure) {
    std::unique_ptr<instance> made = make(family_of<T>.type, at, depth);
    configure(static_cast<T&>(*made));
    return static_cast<T&>(admit(std::move(made)));
  }

  // For a type that the caller cannot include. Throws content_error for an unknown name.
  instance& create(std::string_view type_name, point at, int depth);

  // The object is gone at once; references to it hold until the frame ends.
  void remove(instance& target);

  template <class T>
  void remove(handle<T> target) {
    if (instance* found = objects_.find(target.slot, target.serial)) remove(*found);
  }

  template <class T>
  void remove_all() {
    for (T& each : all<T>()) remove(each);
  }

  // Null once the target is gone. A sleeping object is not gone.
  template <class T>
  T* get(handle<T> target) {
    return static_cast<T*>(objects_.find(target.slot, target.serial));
  }
  template <class T>
  const T* get(handle<T> target) const {
    return static_cast<const T*>(objects_.find(target.slot, target.serial));
  }

  // --- Queries: active objects only, oldest first ---

  template <class T>
  members<T> all() {
    return {objects_, family_of<T>};
  }
  template <class T>
  members<const T> all() const {
    return {objects_, family_of<T>};
  }
  members<const instance> all(const family_key& family) const { return {objects_, family}; }

  template <class T>
  T* first() {
    return all<T>().first();
  }
  template <class T>
  const T* first() const {
    return all<T>().first();
  }

  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }

  template <class T>
  int count() const {
    return count(family_of<T>);
  }

  // The first T, other than `mover`, that `mover` would overlap if it stood (dx, dy) away.
  template <class T>
  T* first_overlap(const instance& mover, double dx = 0, double dy = 0) {
    return static_cast<T*>(find_overlap(family_of<T>, mover, dx, dy));
  }

  template <class T>
  bool overlaps(const instance& mover, double dx = 0, double dy = 0) const {
    return find_overlap(family_of<T>, mover, dx, dy) != nullptr;
  }

  template <class T>
  T* first_in(const box& area, const instance* except = nullptr) {
    return static_cast<T*>(find_in(family_of<T>, area, except));
  }

  template <class T>
  T* first_at(point at, const instance* except = nullptr) {
    const int x = round_down(at.x);
    const int y = round_down(at.y);
    return first_in<T>({x, y, x, y}, except);
  }

  // Calls visit(instance&, Role&) for each object that has Role as a base, whatever its family.
  // It looks at every object, so it is for rare events.
  template <class Role, class Visit>
  void each_in_role(Visit visit) {
    for (instance& each : all<instance>()) {
      if (auto* role = dynamic_cast<Role*>(&each)) visit(each, *role);
    }
  }

  // --- Activation: a sleeping object does nothing, and no query finds it ---

  void activate(instance& target);
  void deactivate(instance& target);
  void activate_all() { activate(family_of<instance>); }
  void deactivate_all_but(const instance& awake);

  template <class T>
  void activate() {
    activate(family_of<T>);
  }
  void activate(std::string_view type_name);

  // The first T, asleep or not.
  template <class T>
  T* first_even_asleep() {
    return static_cast<T*>(find_living(family_of<T>));
  }

  // --- State that outlasts rooms: one value of each type, default-made on first use ---

  template <class T>
  T& state() {
    return states_.get<T>();
  }
  template <class T>
  const T& state() const {
    return states_.get<T>();
  }

  rect view;  // the part of the room that is drawn; a new room starts at its corner
  std::vector<backdrop> backdrops;
  input_edges input;
  audio_state audio;
  tween_set tweens;
  random_stream luck;    // for what affects play: seeded from the room's name at each entry
  random_stream whimsy;  // for looks only

 private:
  struct kept_answer {
    handle<instance> listener;
    answer news;
  };

  static std::unique_ptr<instance> make(const object_type* type, point at, int depth);
  instance& admit(std::unique_ptr<instance> made);
  void leave_room();

  int count(const family_key& family) const;
  void activate(const family_key& family);
  instance* find_living(const family_key& family) const;
  instance* find_in(const family_key& family, const box& area, const instance* except) const;
  instance* find_overlap(const family_key& family, const instance& mover, double dx,
                         double dy) const;

  template <class Visit>
  void visit_active(const std::vector<slot_index>& slots, Visit visit);
  void deliver_answers();
  void report_contacts();

  std::shared_ptr<const room_source> rooms_;
  std::shared_ptr<const room_plan> room_;
  std::string next_room_;
  int room_frame_ = 0;
  object_store objects_;
  state_store states_;
  std::vector<answer> posted_;
  std::vector<kept_answer> undelivered_;
  bool quit_requested_ = false;
};

// Moves the object a pixel at a time along (dx, dy) until `arrived()` holds. It gives up after
// `limit` pixels, so no search can run away. Returns whether it arrived.
template <class Arrived>
bool step_pixels(instance& mover, int dx, int dy, Arrived arrived, int limit = 256) {
  for (int moved = 0; !arrived(); ++moved) {
    if (moved == limit || (dx == 0 && dy == 0)) return false;
    mover.x += dx;
    mover.y += dy;
  }
  return true;
}

}  // namespace quorbel
