// The text form of the game's effects, voices and ambiences; docs/making-sounds.md describes it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::bake {

// A value that changes over the length of a layer. It is empty if the recipe doesn't give it.
struct contour {
  struct point {
    double place = 0;  // from 0 at the layer's start to 1 at its end
    double value = 0;
  };
  std::vector<point> points;

  [[nodiscard]] bool empty() const { return points.empty(); }
  [[nodiscard]] double at(double place) const;
};

struct wobble {
  double rate = 0;  // in hertz
  double depth = 0;
};

enum class waveform { sine, triangle, square, saw, noise, wood, bell, glass, metal };

// One oscillator and all that shapes it. Frequencies are held as octaves above 1 Hz, so that
// glides are even to the ear.
struct tone {
  waveform wave = waveform::sine;
  std::optional<double> length;  // none: it is held all the way round a loop

  contour pitch;
  wobble vibrato;
  double rough = 0;
  double breath = 0;

  contour lowpass, highpass, bandpass;
  double q = 0.707;
  std::vector<contour> formants;
  double throat = 1;
  double drive = 0;

  double attack = 0.003;
  double hold = 0;
  contour level;
  wobble tremolo;
};

// How one playing of a layer departs from the way it is written.
struct placing {
  double at = 0;
  double gain = 0;  // in decibels
  double pan = 0;
  double transpose = 0;
  double stretch = 1;
};

struct layer {
  std::string origin;  // "file:line"
  std::string uses;    // the recipe that it plays, if it is not a tone
  tone source;
  placing place;

  std::vector<double> notes{0};
  int repeat = 1;
  double step = 0;
  int scatter = 0;
  std::optional<double> over;
  double vary = 0;
  double fade = 0;
};

// Effects share one loudness. Voices are sung a vowel at a time, and a rumble drives a pad's
// motors: each keeps the level its recipe sets it to.
enum class recipe_kind { part, effect, voice, rumble, ambience };

// Effects are within 3 dB of one another: a trim moves one by a decibel at most, and its peaks may
// cost it another.
inline constexpr double most_effect_trim = 1;
inline constexpr double most_effect_ducking = 1;

struct recipe {
  struct reflection {
    double strength = 0;
    double seconds = 0;
  };

  std::string name;
  std::string origin;
  recipe_kind kind = recipe_kind::part;
  double trim = 0;
  std::optional<double> loop;
  reflection echo, room;
  std::vector<layer> layers;
};

using recipe_book = std::map<std::string, recipe, std::less<>>;

// Adds the recipes in one file's text. Throws "file:line: reason" at the first mistake.
void read_recipes(std::string_view text, const std::string& file, recipe_book& book);

// Once every file is read: throws likewise if a recipe is empty, or uses one that is missing or
// that leads back to itself.
void check_recipes(const recipe_book& book);

}  // namespace quorbel::bake
