/*
 * Reduces a picture to at most 256 colours, or gives up when the loss would be too great.
 * `shades_of` counts the pixels of each colour, `grouped` cuts the list of shades into groups, and
 * `with_palette` turns each group into one palette entry and points the pixels at it. The groups
 * are views into one vector of shades, which is reordered as they are cut, so it must outlive them
 * and keep its size.
 */
#include "bake/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace quorbel::bake {
namespace {

constexpr std::size_t palette_size = 256;
constexpr double worst_mean_error = 4.5;  // in levels of 255, over the painted pixels
constexpr double worst_band_error = 3.5;  // for a colour of which there is enough to see
constexpr int visible_run = 48;
constexpr double area_weight = 200;  // so that such colours are the last to be merged
constexpr int channels = 4;
constexpr int alpha_channel = 3;

using coordinates = std::array<double, channels>;

struct shade {
  std::uint32_t colour;
  double count;
  bool fills_an_area;
  coordinates at;  // as the eye weighs it: the colour of a faint pixel matters little
};

double level(std::uint32_t colour, int channel) { return colour >> (8 * channel) & 0xffU; }

// At alpha 51 the weight is 0.2, so a red of 200 counts as 40. The floor of 16 keeps some
// difference between the colours of clear pixels.
shade shade_of(std::uint32_t colour, double count = 0, bool fills_an_area = false) {
  const double alpha = level(colour, alpha_channel);
  const double weight = std::max(alpha, 16.0) / 255;
  return {colour,
          fills_an_area ? count * area_weight : count,
          fills_an_area,
          {level(colour, 0) * weight, level(colour, 1) * weight, level(colour, 2) * weight, alpha}};
}

// Shades that will share one entry of the palette.
struct group {
  explicit group(std::span<shade> members) : shades(members) {
    double total = 0;
    coordinates squares{};
    for (const shade& each : shades) {
      total += each.count;
      for (int c = 0; c < channels; ++c) {
        mean[c] += each.count * each.at[c];
        squares[c] += each.count * each.at[c] * each.at[c];
      }
    }
    // A single shade keeps an error of 0, so `grouped` never cuts it and its unscaled mean is not
    // used.
    if (shades.size() < 2) return;
    for (int c = 0; c < channels; ++c) {
      mean[c] /= total;
      // Leaves the summed squared distance from the mean: counts of 1 at 10 and 20 give 500 - 2 *
      // 15 * 15 = 50.
      squares[c] -= total * mean[c] * mean[c];
      error += squares[c];
      if (squares[c] > squares[widest]) widest = c;
    }
  }

  // A true colour of the drawing if one prevails, otherwise the mean.
  std::uint32_t colour() const {
    double total = 0;
    coordinates sum{};
    for (const shade& each : shades) {
      total += each.count;
      for (int c = 0; c < channels; ++c) sum[c] += each.count * level(each.colour, c);
    }
    for (const shade& each : shades) {
      // Counts of 60, 30 and 10 give the first colour as it is, while 50 and 50 are mixed.
      if (2 * each.count > total) return each.colour;
    }
    std::uint32_t mixed = 0;
    for (int c = 0; c < channels; ++c) {
      mixed |= static_cast<std::uint32_t>(std::lround(sum[c] / total)) << (8 * c);
    }
    return mixed;
  }

  std::span<shade> shades;
  coordinates mean{};
  double error = 0;
  int widest = 0;
};

// Moves the shades that fail the test into a group of their own.
template <class Stays>
void divide(std::vector<group>& groups, std::size_t index, Stays stays) {
  const std::span<shade> all = groups[index].shades;
  const auto middle = std::partition(all.begin(), all.end(), stays);
  // With one side empty there is nothing to split, so no group is ever left without shades.
  if (middle == all.begin() || middle == all.end()) return;
  groups[index] = group({all.begin(), middle});
  groups.emplace_back(std::span(middle, all.end()));
}

std::vector<group> grouped(std::span<shade> shades) {
  std::vector<group> groups{group(shades)};
  // Clear, opaque and faint shades part first, and later cuts only refine these groups, so no
  // entry mixes them.
  divide(groups, 0, [](const shade& each) { return alpha_of(each.colour) != 0; });
  divide(groups, 0, [](const shade& each) { return alpha_of(each.colour) != 255; });
  // Each try adds at most one group, so the entries stay within 256. A try that splits nothing
  // still counts, which ends the loop.
  for (std::size_t tries = groups.size(); tries < palette_size; ++tries) {
    const auto worst = std::max_element(groups.begin(), groups.end(),
                                        [](auto& a, auto& b) { return a.error < b.error; });
    if (worst->error <= 0) break;
    divide(groups, worst - groups.begin(),
           [axis = worst->widest, cut = worst->mean[worst->widest]](const shade& each) {
             return each.at[axis] <= cut;
           });
  }
  return groups;
}

// A gradient that loses shades turns into stripes.
bool would_band(const shade& member, std::uint32_t replacement) {
  if (!member.fills_an_area) return false;
  const coordinates instead = shade_of(replacement).at;
  for (int c = 0; c < channels; ++c) {
    if (std::abs(member.at[c] - instead[c]) > worst_band_error) return true;
  }
  return false;
}

std::vector<shade> shades_of(const image& source) {
  std::unordered_map<std::uint32_t, double> counts;
  std::unordered_set<std::uint32_t> in_areas;
  // Runs follow the pixels in storage order, and one run of 48 opaque pixels marks its colour for
  // the whole picture.
  for (auto run = source.pixels.begin(); run != source.pixels.end();) {
    const auto end = std::find_if(run, source.pixels.end(), [&](auto p) { return p != *run; });
    counts[*run] += static_cast<double>(end - run);
    if (end - run >= visible_run && alpha_of(*run) == 255) in_areas.insert(*run);
    run = end;
  }
  std::vector<shade> shades;
  shades.reserve(counts.size());
  for (const auto& [colour, count] : counts)
    shades.push_back(shade_of(colour, count, in_areas.contains(colour)));
  // The map's order is unspecified, and ties and partitions depend on order; sorting gives the
  // same picture the same palette.
  std::sort(shades.begin(), shades.end(), [](auto& a, auto& b) { return a.colour < b.colour; });
  return shades;
}

}  // namespace

std::optional<indexed_image> with_palette(const image& source) {
  // Without this, a group with no shades would divide 0 by 0 in `colour`.
  if (source.pixels.empty()) return std::nullopt;
  std::vector<shade> shades = shades_of(source);
  indexed_image result;
  std::unordered_map<std::uint32_t, std::uint8_t> entry_of;
  double error = 0;
  double painted = 0;
  for (const group& each : grouped(shades)) {
    const std::uint32_t colour = each.colour();
    for (const shade& member : each.shades) {
      if (would_band(member, colour)) return std::nullopt;
      // The entry is added after this loop, so the present size is its index, 255 at most.
      entry_of[member.colour] = static_cast<std::uint8_t>(result.palette.size());
      if (alpha_of(member.colour) != 0)
        painted += member.count / (member.fills_an_area ? area_weight : 1);
    }
    result.palette.push_back(colour);
    error += each.error;
  }
  // Both sides are sums of squares: 1000 painted pixels allow an error of 20250.
  if (error > painted * worst_mean_error * worst_mean_error) return std::nullopt;

  result.pixels.reserve(source.pixels.size());
  for (std::size_t i = 0; i < source.pixels.size(); ++i) {
    const bool repeats = i > 0 && source.pixels[i] == source.pixels[i - 1];
    result.pixels.push_back(repeats ? result.pixels.back() : entry_of[source.pixels[i]]);
  }
  return result;
}

}  // namespace quorbel::bake
