/*
 * Works out an object's geometry, motion and animation from its fields, with sizes, origins and
 * masks looked up through info_of(). bounds() builds the collision box afresh on each call, so a
 * change of place, scale, angle or sprite counts at once. animate() moves the frame on and notes
 * in looped_ whether the animation came round, which on_last_frame() and hold_last_frame() then
 * rely on.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/catalogue.h"
#include "engine/object_type.h"

namespace quorbel {
namespace {

// The smallest upright box around a mask that is scaled, then turned, then moved to `at`.
box transformed(const box& mask, point at, point scale, double angle) {
  const double left = mask.left * scale.x;
  // Edges are inclusive pixels, so the far side lies at right + 1: a mask from 0 to 31 at scale 2
  // spans 0 to 64, and the result ends at 63.
  const double right = (mask.right + 1) * scale.x;
  const double top = mask.top * scale.y;
  const double bottom = (mask.bottom + 1) * scale.y;
  // A negative scale swaps the sides, so min and max put them back in order.
  point low{std::min(left, right), std::min(top, bottom)};
  point high{std::max(left, right), std::max(top, bottom)};
  if (angle != 0) {
    low = high = rotated({left, top}, angle);
    for (const point corner : {point{right, top}, point{left, bottom}, point{right, bottom}}) {
      const point turned = rotated(corner, angle);
      low = {std::min(low.x, turned.x), std::min(low.y, turned.y)};
      high = {std::max(high.x, turned.x), std::max(high.y, turned.y)};
    }
  }
  return {round_nearest(at.x + low.x), round_nearest(at.y + low.y),
          round_nearest(at.x + high.x) - 1, round_nearest(at.y + high.y) - 1};
}

}  // namespace

std::string_view instance::type_name() const { return type_->name; }

double instance::speed() const { return length_of({hspeed, vspeed}); }

double instance::direction() const { return direction_of({hspeed, vspeed}); }

void instance::set_motion(double speed, double degrees) {
  const point motion = polar(speed, degrees);
  hspeed = motion.x;
  vspeed = motion.y;
}

double instance::width() const {
  return (sprite ? info_of(sprite).width : mask.width()) * std::abs(xscale);
}

double instance::height() const {
  return (sprite ? info_of(sprite).height : mask.height()) * std::abs(yscale);
}

point instance::centre() const {
  point middle{mask.left + mask.width() / 2.0, mask.top + mask.height() / 2.0};
  if (sprite) {
    const sprite_info& info = info_of(sprite);
    // Measured from the origin, as a mask already is, because the scale below works about the
    // origin.
    middle = point{info.width / 2.0, info.height / 2.0} - info.origin;
  }
  return position() + point{middle.x * xscale, middle.y * yscale};
}

box instance::bounds(double dx, double dy) const {
  if (mask.empty() && !sprite) return {};
  const box& shape = mask.empty() ? info_of(sprite).mask : mask;
  const double turn = mask_turns ? angle : 0;
  if (xscale != 1 || yscale != 1 || turn != 0) {
    return transformed(shape, {x + dx, y + dy}, {xscale, yscale}, turn);
  }
  // Rounding the position once and adding whole offsets keeps the box the same size wherever the
  // object stands.
  const int column = round_nearest(x + dx);
  const int row = round_nearest(y + dy);
  return {column + shape.left, row + shape.top, column + shape.right, row + shape.bottom};
}

void instance::use_mask_of(sprite_id source) { mask = info_of(source).mask; }

int instance::frame_count() const { return sprite ? info_of(sprite).frame_count() : 1; }

void instance::hold_last_frame() {
  if (on_last_frame()) frame = frame_count() - 1;
}

void instance::draw_self(canvas& c) const {
  if (sprite) c.sprite(sprite, frame, position(), own_look());
}

void instance::animate() {
  looped_ = {};
  if (!sprite) return;
  const sprite_info& info = info_of(sprite);
  const int count = info.frame_count();
  frame += info.rate * animation_speed;
  if (frame >= 0 && !at_least(frame, count)) return;
  // With 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5. A frame of 3.999995 counts as 4 and would
  // land just below 0, so max lifts it to 0.
  frame = std::max(0.0, frame - count * std::floor((frame + tolerance) / count));
  // Storing the sprite instead of a flag makes looped() false as soon as another sprite is
  // assigned.
  looped_ = sprite;
}

}  // namespace quorbel
