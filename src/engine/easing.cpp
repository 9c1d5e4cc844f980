/*
 * Turns the share of time passed into the share of the way covered. Each family has one basic
 * shape, and out and in_out build the others by mirroring it, so a basic shape must give 0 at 0
 * and 1 at 1. The back curves leave that range on the way.
 */
#include "engine/easing.h"

namespace quorbel {
namespace {

using ease_in = double (*)(double);

constexpr double overshoot = 1.70158;

double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
// Negative until t passes amount / (amount + 1): with the plain overshoot, t = 0.5 gives about
// -0.09.
double back_by(double t, double amount) { return t * t * ((amount + 1) * t - amount); }
double back(double t) { return back_by(t, overshoot); }

// Halved for an in-out curve, this overshoots as far as `back` does alone.
double deep_back(double t) { return back_by(t, overshoot * 1.525); }

// A fall and three ever smaller bounces, each a piece of the same parabola.
double bouncing_fall(double t) {
  constexpr double span = 2.75;
  // The apexes are chosen so that neighbouring arcs meet at 1: where t * span is 2, both 0.25 +
  // 0.75 and 0.0625 + 0.9375 make 1.
  const auto arc = [t](double apex_time, double apex) { return quad(t * span - apex_time) + apex; };
  if (t < 1 / span) return arc(0, 0);
  if (t < 2 / span) return arc(1.5, 0.75);
  if (t < 2.5 / span) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

// The fall is an out shape, so it is mirrored into an in shape that in_out can take.
double bounce(double t) { return 1 - bouncing_fall(1 - t); }

double out(ease_in in, double t) { return 1 - in(1 - t); }
// The halves meet at 0.5. For quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double in_out(ease_in in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

double eased(curve shape, double progress) {
  switch (shape) {
    case curve::linear: return progress;
    case curve::quad_in: return quad(progress);
    case curve::quad_out: return out(quad, progress);
    case curve::quad_in_out: return in_out(quad, progress);
    case curve::cubic_in: return cubic(progress);
    case curve::cubic_out: return out(cubic, progress);
    case curve::cubic_in_out: return in_out(cubic, progress);
    case curve::back_in: return back(progress);
    case curve::back_out: return out(back, progress);
    case curve::back_in_out: return in_out(deep_back, progress);
    case curve::bounce_in: return bounce(progress);
    case curve::bounce_out: return bouncing_fall(progress);
    case curve::bounce_in_out: return in_out(bounce, progress);
  }
  return progress;
}

}  // namespace quorbel
