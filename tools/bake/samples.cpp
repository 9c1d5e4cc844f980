/*
 * Measures, scales, limits and loops stereo sound, and writes it as a WAV file. The functions
 * share no state, and those that change a recording do so in place. Folding a tail adds frames
 * together and can raise the peaks, so limiting before it doesn't bound the result.
 */
#include "bake/samples.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorbel::bake {
namespace {

constexpr double limiter_attack_seconds = .01;
constexpr double limiter_release_seconds = .2;

// Low byte first: 44100 is 0xAC44, so in four bytes it goes out as 44 AC 00 00.
void append_little_endian(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

double peak_of(const recording& sound) {
  double peak = 0;
  for (const auto& [left, right] : sound) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

double rms_of(const recording& sound) {
  double energy = 0;
  for (const auto& [left, right] : sound) energy += (left * left + right * right) / 2;
  return sound.empty() ? 0 : std::sqrt(energy / static_cast<double>(sound.size()));
}

void amplify(recording& sound, double factor) {
  for (auto& [left, right] : sound) {
    left *= factor;
    right *= factor;
  }
}

void limit_peaks(recording& sound, double ceiling) {
  const std::size_t size = sound.size();
  std::vector<double> gains(size);
  std::ranges::transform(sound, gains.begin(), [&](const stereo_frame& frame) {
    // The gain is 1 up to the ceiling and less above it: a peak of 0.8 under a ceiling of 0.5 gets
    // 0.625. `ceiling` has to be above 0, or silence would divide 0 by 0.
    return ceiling / std::max({ceiling, std::abs(frame.left), std::abs(frame.right)});
  });

  // Twice round, so that a dip near one end carries over to the other.
  const auto slope_away = [&](double seconds) {
    // The most that the gain may climb in a frame. Over .2 seconds it is 1 / 8820, so a dip to 0.5
    // takes 4410 frames to recover.
    const double step = 1 / (seconds * sample_rate);
    for (std::size_t i = 1; i < 2 * size; ++i) {
      gains[i % size] = std::min(gains[i % size], gains[(i - 1) % size] + step);
    }
  };
  slope_away(limiter_release_seconds);
  // Turned round, the same pass makes the gain fall ahead of a peak.
  std::ranges::reverse(gains);
  slope_away(limiter_attack_seconds);
  std::ranges::reverse(gains);

  for (std::size_t i = 0; i < size; ++i) {
    sound[i] = {sound[i].left * gains[i], sound[i].right * gains[i]};
  }
}

// A tail longer than the loop wraps round more than once, and a sound shorter than the loop is
// filled up with silence. `loop_frames` must not be 0 if there is sound to fold.
void fold_tail(recording& sound, std::size_t loop_frames) {
  for (std::size_t i = loop_frames; i < sound.size(); ++i) {
    sound[i % loop_frames].left += sound[i].left;
    sound[i % loop_frames].right += sound[i].right;
  }
  sound.resize(loop_frames);
}

void write_wav(const recording& sound, const std::filesystem::path& file) {
  constexpr std::size_t channels = 2;
  constexpr std::size_t frame_bytes = 4;
  constexpr std::size_t header_bytes_after_size = 36;
  const std::size_t data_bytes = sound.size() * frame_bytes;

  std::string bytes = "RIFF";
  append_little_endian(bytes, header_bytes_after_size + data_bytes, 4);
  bytes += "WAVEfmt ";
  append_little_endian(bytes, 16, 4);  // the size of this chunk
  append_little_endian(bytes, 1, 2);   // plain PCM
  append_little_endian(bytes, channels, 2);
  append_little_endian(bytes, sample_rate, 4);
  append_little_endian(bytes, sample_rate * frame_bytes, 4);
  append_little_endian(bytes, frame_bytes, 2);
  append_little_endian(bytes, 16, 2);  // bits to a sample
  bytes += "data";
  append_little_endian(bytes, data_bytes, 4);
  for (const auto& [left, right] : sound) {
    for (const double sample : {left, right}) {
      // Clamping clips what is beyond full scale, which would otherwise wrap round to the other
      // sign. -1 becomes -32767, stored as 0x8001.
      const long level = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
      append_little_endian(bytes, static_cast<std::uint16_t>(level), 2);
    }
  }
  std::ofstream out(file, std::ios::binary);
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quorbel::bake
