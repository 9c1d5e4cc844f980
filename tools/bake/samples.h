// Stereo sound in memory, as the bakes of music and effects handle it.
#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace quorbel::bake {

inline constexpr int sample_rate = 44100;

// Full scale is 1.
struct stereo_frame {
  double left = 0;
  double right = 0;

  bool operator==(const stereo_frame&) const = default;
};

using recording = std::vector<stereo_frame>;

inline double from_decibels(double decibels) { return std::pow(10.0, decibels / 20); }
inline double to_decibels(double factor) { return 20 * std::log10(factor); }

inline std::size_t frames_in(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

// A sound's length as the index gives it: in frames of the game, rounded up.
inline std::size_t game_frames_of(const recording& sound) {
  constexpr std::size_t per_game_frame = sample_rate / 60;
  return (sound.size() + per_game_frame - 1) / per_game_frame;
}

double peak_of(const recording& sound);
double rms_of(const recording& sound);
void amplify(recording& sound, double factor);

// Ducks a sound smoothly round each peak that is above `ceiling`. It is taken for a loop, so a
// dip near one end carries over to the other.
void limit_peaks(recording& sound, double ceiling);

// Makes a loop of the given length: what rings on past its end is mixed into its start.
void fold_tail(recording& sound, std::size_t loop_frames);

// Writes 16-bit stereo. Throws if the file cannot be written.
void write_wav(const recording& sound, const std::filesystem::path& file);

}  // namespace quorbel::bake
