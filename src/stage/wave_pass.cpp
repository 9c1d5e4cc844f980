#include "stage/wave_pass.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr int latest_time = 50000;
constexpr int top_pace = 20;

}  // namespace

void wave_pass::step(world& /*w*/) {
  rising_ = rising_ ? time_ < latest_time : time_ <= 0;
  pace_ = std::clamp(pace_ + (rising_ ? 1 : -1), -top_pace, top_pace);
  time_ += pace_;
}

// The ripples belong to the room, so they scroll with it.
void wave_pass::draw_overlay(const world& w, canvas& c) const {
  c.wave(amplitude, wavelength, time_ / time_per_turn + globals(w).cameray / wavelength);
}

QUORBEL_OBJECT(wave_pass);
QUORBEL_OBJECT(sea_shader);
QUORBEL_OBJECT(heat_shader);

}  // namespace quorbel
