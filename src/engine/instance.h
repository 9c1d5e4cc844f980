#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/timers.h"

namespace quorbel {

class answer;
class world;
struct object_type;

// Where an object lies in its world's table.
using slot_index = std::uint16_t;

// What every object has: a place, a picture, timers, and handlers for the events of a frame.
// Types derive from it through object<> (engine/object.h).
class instance {
 public:
  using family = instance;

  instance() = default;
  instance(const instance&) = default;
  instance& operator=(const instance&) = default;
  virtual ~instance() = default;

  // The events of a frame, in their order. A type pays only for those it overrides. Contacts come
  // between motion and end_step, through the handlers that the type's describe() lists.
  virtual void on_answer(world&, const answer&) {}
  virtual void begin_step(world&) {}
  virtual void on_timer(world&, timer_id) {}
  virtual void step(world&) {}
  virtual void end_step(world&) {}
  virtual void draw_step(world&) {}  // what changes as the frame is drawn, window or no window

  // Drawing changes nothing, and runs only when somebody looks.
  virtual void draw(const world&, canvas& c) const { draw_self(c); }
  virtual void draw_overlay(const world&, canvas&) const {}

  // The events of a life.
  virtual void create(world&) {}
  virtual void room_started(world&) {}  // once all of a room's placed objects exist
  virtual void room_ended(world&) {}
  virtual void on_removed(world&) {}
  virtual void game_ended(world&) {}

  // Why the settings that a room gave do not go together; empty when they do.
  virtual std::string_view fault_in_settings() const { return {}; }

  virtual std::unique_ptr<instance> clone() const = 0;
  // Takes the value of `other` in place, as clone() would copy it, when both are of one type.
  virtual bool take_value_of(const instance& other) = 0;

  const object_type& type() const { return *type_; }
  std::string_view type_name() const;
  bool active() const { return state_ == life::active; }
  bool removed() const { return state_ == life::removed; }

  // Counts up in order of creation, and is never used again.
  std::uint32_t serial() const { return serial_; }
  slot_index slot() const { return slot_; }

  point position() const { return {x, y}; }
  void place(point at) { x = at.x, y = at.y; }
  void halt() { hspeed = vspeed = 0; }
  double speed() const;
  double direction() const;
  void set_motion(double speed, double degrees);

  // The sprite's declared size times the scale; without a sprite, the mask's.
  double width() const;
  double height() const;
  point centre() const;

  // The collision box, if the object stood (dx, dy) away. Empty without a sprite or a mask.
  box bounds(double dx = 0, double dy = 0) const;
  bool overlaps(const instance& other, double dx = 0, double dy = 0) const {
    return bounds(dx, dy).overlaps(other.bounds());
  }
  double gap_to(const instance& other) const { return gap_between(bounds(), other.bounds()); }

  // Collides with this sprite's mask from now on, whatever is shown.
  void use_mask_of(sprite_id source);

  // Shows a sprite from its first frame. Assigning to `sprite` keeps the frame instead.
  void play(sprite_id next) { sprite = next, frame = 0, looped_ = {}; }
  void play_unless_shown(sprite_id next) {
    if (sprite != next) play(next);
  }
  int frame_count() const;

  // True on the last frame, and in the frame in which the animation starts again, so that a fast
  // one cannot step over the test.
  bool on_last_frame() const { return looped() || at_least(frame, frame_count() - 1); }
  bool looped() const { return looped_ && looped_ == sprite; }

  // Called every step, this keeps an animation from starting again.
  void hold_last_frame();

  look own_look() const { return {xscale, yscale, angle, alpha, tint, shade}; }
  void draw_self(canvas& c) const;

  double x = 0;
  double y = 0;
  double hspeed = 0;  // the engine adds the speeds to the position after the step
  double vspeed = 0;

  sprite_id sprite;
  double frame = 0;
  double animation_speed = 1;  // times the sprite's own rate
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  double alpha = 1;
  colour tint;
  shading shade = shading::normal;
  bool visible = true;
  int depth = 0;  // lower is nearer the viewer; among equals, the newer is nearer

  box mask;                // from the origin; while empty, the sprite's mask serves
  bool mask_turns = true;  // false for what only spins for show

  timer_set timers;

 private:
  friend class object_store;
  friend class world;
  friend struct object_type;

  enum class life : std::uint8_t { active, asleep, removed };

  void animate();

  const object_type* type_ = nullptr;
  std::uint32_t serial_ = 0;
  slot_index slot_ = 0;
  life state_ = life::active;
  sprite_id looped_;  // the sprite that came round in this frame
};

// Names an object in whichever copy of the world it is used: world::get gives the object, or null
// once it is gone.
template <class T>
struct handle {
  std::uint32_t serial = 0;
  slot_index slot = 0;

  handle() = default;
  handle(const T& target) : serial(target.serial()), slot(target.slot()) {}
  handle(const T* target) : handle(target != nullptr ? handle(*target) : handle()) {}

  // Whether it was ever given a target, which may be gone by now.
  bool assigned() const { return serial != 0; }
  bool refers_to(const instance& target) const { return serial == target.serial(); }
  bool operator==(const handle&) const = default;
};

}  // namespace quorbel
