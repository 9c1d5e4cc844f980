/*
 * Synthesises one tone. play_tone builds a performance for a single use, whose play fills samples_
 * from the oscillator or from noise, filters them in place, evens out their strength and
 * multiplies in the envelope and tremolo last. Positions in the tone are fractions of its length,
 * from place. A tone without a length is held: its cycles, wobbles and filter states are fitted so
 * that its end leads into its start.
 */
#include "bake/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <utility>

#include "bake/samples.h"

namespace quorbel::bake {
namespace {

using signal = std::vector<double>;

constexpr double turn = 2 * std::numbers::pi;
// This lies below half the sample rate, past which a pitch would fold back. Pitches and filter
// cutoffs are clamped to it, and overtones above it are left out.
constexpr double highest_hertz = 0.42 * sample_rate;

// One way in which a struck thing rings: its pitch against the lowest, and how soon it dies.
struct overtone {
  // Damping runs against the fraction of the tone played, not against seconds: at 9, half way
  // through, exp(-4.5) leaves about 1% of the strength.
  double ratio, strength, damping;
};

std::span<const overtone> overtones_of(waveform wave) {
  static constexpr overtone wood[] = {{1, 1, 0}, {2.57, 0.3, 9}, {3.98, 0.3, 12}};
  static constexpr overtone bell[] = {{1, 1, 0}, {2, 0.35, 2}, {3.01, 0.18, 5}, {4.2, 0.1, 9}};
  static constexpr overtone glass[] = {{1, 1, 0}, {1.007, 0.4, 0}, {2.32, 0.35, 4}, {3.6, 0.1, 8}};
  static constexpr overtone metal[] = {
      {1, 1, 0}, {1.48, 0.7, 1}, {2.14, 0.6, 2}, {2.76, 0.45, 3}, {4.07, 0.25, 6}};
  switch (wave) {
    case waveform::wood: return wood;
    case waveform::bell: return bell;
    case waveform::glass: return glass;
    case waveform::metal: return metal;
    default: return {};
  }
}

// A ramp whose jump is rounded off over a sample on each side, so that it does not alias.
double soft_saw(double cycles, double cycles_per_sample) {
  const double phase = cycles - std::floor(cycles);
  // With a step of 0.1, phase 0.95 gives 0.9 less 0.5 squared, so 0.65, and phase 0 gives -1 plus
  // 1, so 0: the jump passes through the middle.
  const double after = std::max(0.0, 1 - phase / cycles_per_sample);
  const double before = std::max(0.0, 1 - (1 - phase) / cycles_per_sample);
  return 2 * phase - 1 + after * after - before * before;
}

// Scales to a root mean square of 1, so samples that are all 0.5 are doubled. Silence has no
// energy to divide by and stays as it is.
void set_strength(signal& samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  if (energy == 0) return;
  const double factor = std::sqrt(static_cast<double>(samples.size()) / energy);
  for (double& sample : samples) sample *= factor;
}

// One playing of a tone, from the oscillator through the filters to the envelope.
class performance {
 public:
  performance(const tone& source, double seconds, double transpose, double stretch)
      : tone_(source),
        seconds_(seconds),
        octaves_(transpose / 12),
        stretch_(stretch),
        held_(!source.length),
        samples_(std::max<std::size_t>(2, frames_in(seconds))) {}

  signal play(dice& random) && {
    if (tone_.wave == waveform::noise) {
      add_noise(1, random);
    } else {
      oscillate(pitch_steps(random));
      if (tone_.breath > 0) add_noise(tone_.breath * 0.5, random);
    }
    shape_vowel();
    sweep(tone_.lowpass, octaves_, tone_.q, &resonant_filter::outputs::low);
    sweep(tone_.highpass, octaves_, tone_.q, &resonant_filter::outputs::high);
    sweep(tone_.bandpass, octaves_, tone_.q, &resonant_filter::outputs::band);
    if (!tone_.bandpass.empty() && tone_.wave == waveform::noise) {
      // One band leaves wide skirts of hiss, which a gentle lowpass above it takes off.
      sweep(tone_.bandpass, octaves_ + 1.5, 0.707, &resonant_filter::outputs::low);
    }
    // The strength is set before the drive so that tanh bends the same level whatever the filters
    // took away. The bending changes the level, so it is set again.
    set_strength(samples_);
    if (tone_.drive > 0) {
      for (double& sample : samples_) sample = std::tanh(sample * tone_.drive / 2);
      set_strength(samples_);
    }
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= envelope(i) * tremolo(i);
    return std::move(samples_);
  }

 private:
  [[nodiscard]] double place(std::size_t i) const {
    return static_cast<double>(i) / static_cast<double>(samples_.size());
  }

  // A held tone wobbles a whole number of times.
  [[nodiscard]] double angle(const wobble& w, std::size_t i) const {
    // A held tone with 5.3 wobbles a second over 1.1 seconds has 5.83 cycles, rounded to 6. Under
    // half a cycle it does not wobble at all.
    const double cycles = w.rate * seconds_;
    return turn * place(i) * (held_ ? std::round(cycles) : cycles);
  }

  // How far through its cycle the oscillator moves at each sample.
  signal pitch_steps(dice& random) const {
    constexpr std::size_t samples_per_lurch = sample_rate / 120;
    constexpr double lurch_speed = 0.01;
    signal steps(samples_.size());
    double lurch = 0;
    double drift = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (i % samples_per_lurch == 0) lurch = random.between(-tone_.rough, tone_.rough);
      drift += (lurch - drift) * lurch_speed;
      const double bend = drift + tone_.vibrato.depth * std::sin(angle(tone_.vibrato, i));
      // The pitch contour and octaves_ count in octaves, as powers of two, while bend is in
      // semitones, hence the 12.
      const double hertz = std::exp2(tone_.pitch.at(place(i)) + octaves_ + bend / 12);
      steps[i] = std::min(hertz, highest_hertz) / sample_rate;
    }
    // Every step is scaled alike so that the cycles add up to a whole number, at least 1: 220.4
    // becomes 220, and the wave meets its start in phase.
    if (held_) {
      const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
      for (double& step : steps) step *= std::max(1.0, std::round(cycles)) / cycles;
    }
    return steps;
  }

  void oscillate(const signal& steps) {
    double cycles = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      samples_[i] = wave_at(cycles, steps[i], place(i));
      cycles += steps[i];
    }
  }

  [[nodiscard]] double wave_at(double cycles, double step, double age) const {
    switch (tone_.wave) {
      case waveform::sine: return std::sin(turn * cycles);
      case waveform::triangle: return 1 - 4 * std::abs(cycles - std::floor(cycles + 0.25) - 0.25);
      case waveform::saw: return soft_saw(cycles, step);
      case waveform::square: return soft_saw(cycles + 0.5, step) - soft_saw(cycles, step);
      default: break;
    }
    double sum = 0;
    for (const auto& [ratio, strength, damping] : overtones_of(tone_.wave)) {
      if (ratio * step * sample_rate > highest_hertz) continue;
      sum += strength * std::exp(-damping * age) * std::sin(turn * cycles * ratio);
    }
    return sum;
  }

  void add_noise(double strength, dice& random) {
    for (double& sample : samples_) sample += random.between(-strength, strength);
  }

  // Formants belong to the throat, so they stay where they are when the pitch is transposed.
  void shape_vowel() {
    if (tone_.formants.empty()) return;
    // Without a lift in the treble, the upper formants are too faint to tell "i" from "u".
    constexpr double lift = sample_rate / (turn * 900);
    // The first sample of a held tone follows its last, which has to be read here, before the loop
    // changes it.
    double before = held_ ? samples_.back() : 0;
    for (double& sample : samples_) sample += lift * (sample - std::exchange(before, sample));

    double q = 4;
    for (const contour& formant : tone_.formants) {
      // The filters run in series, each on the output of the one before. A throat of 2 raises the
      // formants an octave, and 1 leaves them.
      sweep(formant, std::log2(tone_.throat), q, &resonant_filter::outputs::low);
      q += 1.5;
    }
  }

  void sweep(const contour& cutoff, double shift, double q,
             double resonant_filter::outputs::*output) {
    if (cutoff.empty()) return;
    constexpr std::size_t samples_per_tuning = 8;
    resonant_filter filter;
    const auto pass = [&](std::size_t i) {
      if (i % samples_per_tuning == 0) filter.tune(std::exp2(cutoff.at(place(i)) + shift), q);
      return filter.pass(samples_[i]).*output;
    };
    // This run writes nothing back, so the real one below still reads unfiltered samples. Up to
    // the first multiple of 8 the gain is 0, which keeps the filter's state at 0.
    if (held_) {
      // The start of a loop hears the filter still ringing from its end.
      for (std::size_t i = samples_.size() / 2; i < samples_.size(); ++i) pass(i);
    }
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = pass(i);
  }

  [[nodiscard]] double envelope(std::size_t i) const {
    const double level = tone_.level.empty() ? 1 : tone_.level.at(place(i));
    if (held_) return level;

    constexpr double release = 0.003;
    const double now = place(i) * seconds_;
    const double attack = tone_.attack * stretch_;
    // With an attack of 0 the first sample divides 0 by 0. std::min returns its first argument
    // when the comparison with NaN fails, so 1.0 has to stay first.
    const double edges = std::min(1.0, now / attack) * std::min(1.0, (seconds_ - now) / release);
    const double decay_start = attack + tone_.hold * stretch_;
    if (!tone_.level.empty() || now <= decay_start) return level * edges;

    // Here now lies between decay_start and seconds_, so the divisor is above 0. Half way, exp(-1)
    // * 0.5 leaves about 0.18, and the last factor brings the tone to 0 at its end.
    const double decayed = (now - decay_start) / (seconds_ - decay_start);
    return edges * std::exp(-2 * decayed) * (1 - decayed);
  }

  [[nodiscard]] double tremolo(std::size_t i) const {
    return 1 - tone_.tremolo.depth * (1 - std::cos(angle(tone_.tremolo, i))) / 2;
  }

  const tone& tone_;
  double seconds_;
  double octaves_;
  double stretch_;
  bool held_;
  signal samples_;
};

}  // namespace

void resonant_filter::tune(double hertz, double q) {
  // The tangent grows without bound towards half the sample rate, hence the clamp. The two states
  // are left alone, so a filter retuned in mid-sound carries on from where it was.
  gain_ = std::tan(std::numbers::pi * std::min(hertz, highest_hertz) / sample_rate);
  damping_ = 1 / q;
  scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

resonant_filter::outputs resonant_filter::pass(double sample) {
  // The high output depends on the band and low outputs of this same sample. scale_ solves that
  // loop directly, so the feedback is not a sample late.
  const double high = (sample - (gain_ + damping_) * band_state_ - low_state_) * scale_;
  const double band = gain_ * high + band_state_;
  const double low = gain_ * band + low_state_;
  band_state_ = gain_ * high + band;
  low_state_ = gain_ * band + low;
  return {low, band, high};
}

std::vector<double> play_tone(const tone& source, double seconds, double transpose, double stretch,
                              dice& random) {
  return performance(source, seconds, transpose, stretch).play(random);
}

}  // namespace quorbel::bake
