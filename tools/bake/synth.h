// Turns one tone of a recipe into samples.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bake/recipes.h"

namespace quorbel::bake {

// Random numbers that are the same with every standard library.
class dice {
 public:
  explicit dice(std::uint32_t seed) : engine_(seed) {}

  double between(double least, double most) {
    constexpr double outcomes = 4294967296.0;
    return least + (most - least) * (static_cast<double>(engine_()) / outcomes);
  }

 private:
  std::mt19937 engine_;
};

// A state-variable filter, which stays stable however fast it is retuned.
class resonant_filter {
 public:
  struct outputs {
    double low, band, high;
  };

  void tune(double hertz, double q);
  outputs pass(double sample);

 private:
  double gain_ = 0, damping_ = 1, scale_ = 1;
  double band_state_ = 0, low_state_ = 0;
};

// Every tone has the same strength before its envelope, whatever its filters take away, so that a
// recipe's gains mean what they say. A tone with no length of its own ends as it begins.
std::vector<double> play_tone(const tone& source, double seconds, double transpose, double stretch,
                              dice& random);

}  // namespace quorbel::bake
