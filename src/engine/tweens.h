#pragma once

#include <cstdint>
#include <vector>

#include "engine/easing.h"
#include "engine/instance.h"

namespace quorbel {

class object_store;

enum class property : std::uint8_t { x, y, xscale, yscale, angle, alpha };

// The tweens of a world. When one begins, after its delay, older ones on the same property of the
// same object end. Each lands exactly on its end value, rests while its object sleeps and dies
// with it.
class tween_set {
 public:
  void start(const instance& target, property which, double from, double to, double frames,
             curve shape = curve::linear, double delay = 0);

  // These start from where the object is now.
  void move_to(const instance& target, point to, double frames, curve shape = curve::linear,
               double delay = 0);
  void move_by(const instance& target, point offset, double frames, curve shape = curve::linear,
               double delay = 0);
  void scale_to(const instance& target, point scale, double frames, curve shape = curve::linear,
                double delay = 0);
  void turn_to(const instance& target, double angle, double frames, curve shape = curve::linear,
               double delay = 0);
  void fade_to(const instance& target, double alpha, double frames, curve shape = curve::linear,
               double delay = 0);

  void stop(const instance& target);
  void stop(const instance& target, property which);
  bool running(const instance& target) const;

  void advance(const object_store& objects);

 private:
  struct tween {
    handle<instance> target;
    double from;
    double to;
    int frames;
    int elapsed;  // negative during the delay
    property which;
    curve shape;
    bool over;
  };

  void end_rivals_of(const tween& winner);

  std::vector<tween> tweens_;
};

}  // namespace quorbel
