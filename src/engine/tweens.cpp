/*
 * Moves properties of objects from one value to another over a number of frames. Starting appends
 * one tween per property, with both end values fixed at that moment. Each advance() counts the
 * tweens forward, writes the properties and erases what has finished. The list stays in order of
 * age, which settles who wins when several tweens want the same property.
 */
#include "engine/tweens.h"

#include <algorithm>

#include "engine/object_store.h"

namespace quorbel {
namespace {

double& field_of(instance& target, property which) {
  switch (which) {
    case property::x: return target.x;
    case property::y: return target.y;
    case property::xscale: return target.xscale;
    case property::yscale: return target.yscale;
    case property::angle: return target.angle;
    case property::alpha: break;
  }
  return target.alpha;
}

}  // namespace

void tween_set::start(const instance& target, property which, double from, double to, double frames,
                      curve shape, double delay) {
  const int wait = delay > 0 ? whole_frames(delay) : 0;
  // The count starts below zero by the delay. With a wait of 3 it reaches 1, the first frame of
  // motion, on the fourth advance; with none, on the first.
  tweens_.push_back({target, from, to, whole_frames(frames), -wait, which, shape, false});
}

void tween_set::move_to(const instance& target, point to, double frames, curve shape,
                        double delay) {
  // The start is read now, so after a delay the object sets out from here even if it has moved
  // meanwhile.
  start(target, property::x, target.x, to.x, frames, shape, delay);
  start(target, property::y, target.y, to.y, frames, shape, delay);
}

void tween_set::move_by(const instance& target, point offset, double frames, curve shape,
                        double delay) {
  move_to(target, target.position() + offset, frames, shape, delay);
}

void tween_set::scale_to(const instance& target, point scale, double frames, curve shape,
                         double delay) {
  start(target, property::xscale, target.xscale, scale.x, frames, shape, delay);
  start(target, property::yscale, target.yscale, scale.y, frames, shape, delay);
}

void tween_set::turn_to(const instance& target, double angle, double frames, curve shape,
                        double delay) {
  start(target, property::angle, target.angle, angle, frames, shape, delay);
}

void tween_set::fade_to(const instance& target, double alpha, double frames, curve shape,
                        double delay) {
  start(target, property::alpha, target.alpha, alpha, frames, shape, delay);
}

void tween_set::stop(const instance& target) {
  std::erase_if(tweens_, [&](const tween& t) { return t.target.refers_to(target); });
}

void tween_set::stop(const instance& target, property which) {
  std::erase_if(tweens_,
                [&](const tween& t) { return t.target.refers_to(target) && t.which == which; });
}

// True during a tween's delay as well.
bool tween_set::running(const instance& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const tween& t) { return t.target.refers_to(target); });
}

void tween_set::advance(const object_store& objects) {
  for (tween& t : tweens_) {
    instance* target = objects.find(t.target.slot, t.target.serial);
    if (target == nullptr) t.over = true;
    // The count comes last in the test, so it stands still while the target sleeps.
    if (target == nullptr || t.over || !target->active() || ++t.elapsed <= 0) continue;

    // Rivals lie earlier in the list, so they have written already and this tween's value replaces
    // theirs.
    if (t.elapsed == 1) end_rivals_of(t);
    t.over = t.elapsed == t.frames;
    const double progress = eased(t.shape, static_cast<double>(t.elapsed) / t.frames);
    // The last frame takes the end value itself, since the formula could miss it by rounding.
    field_of(*target, t.which) = t.over ? t.to : t.from + (t.to - t.from) * progress;
  }
  // Erased only after the loop, as erasing inside it would upset the references in use.
  std::erase_if(tweens_, [](const tween& t) { return t.over; });
}

// Tweens lie oldest first. One that is still waiting out its delay keeps its turn.
void tween_set::end_rivals_of(const tween& winner) {
  for (tween& older : tweens_) {
    // Stops at the winner, so newer tweens are not touched.
    if (&older == &winner) return;
    if (older.target == winner.target && older.which == winner.which && older.elapsed > 0) {
      older.over = true;
    }
  }
}

}  // namespace quorbel
