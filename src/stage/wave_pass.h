#pragma once

#include "stage/decor.h"
#include "stage/stage_logic.h"

namespace quorbel {

// Ripples the finished frame: the water of Sea stages and the hot air of Desert ones.
struct wave_pass : object<wave_pass, decor>, runs_while_paused {
  void step(world& w) override;
  void draw_overlay(const world& w, canvas& c) const override;

  double amplitude = 0;
  double wavelength = 1;
  double time_per_turn = 1;

 private:
  // It swings to and fro instead of growing for ever.
  int time_ = 0;
  int pace_ = 20;
  bool rising_ = true;
};

struct sea_shader : object<sea_shader, wave_pass> {
  sea_shader() { amplitude = 2, wavelength = 240, time_per_turn = 4000; }
};

struct heat_shader : object<heat_shader, wave_pass> {
  heat_shader() { amplitude = 0.9, wavelength = 96, time_per_turn = 2200; }
};

}  // namespace quorbel
