/*
 * Reads sound recipes from text into a recipe_book and checks how they use one another. In
 * read_recipes a heading opens one or more recipes, and each later line adds a layer to all that
 * are open. Settings go through tables from a name to a function, whose readers check the range of
 * the value. Mistakes are thrown as errors, and read_recipes puts the file and line in front.
 * check_recipes runs after the last file, which lets a recipe use one that is defined further on.
 */
#include "bake/recipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/error.h"

namespace quorbel::bake {
namespace {

constexpr double longest_seconds = 30;
constexpr double widest_semitones = 48;
constexpr double widest_decibels = 60;

using words = std::vector<std::string>;

// Does not return, so a reader can call it in the middle of an expression's checks without a value
// to fall back on.
template <typename... Args>
[[noreturn]] void reject(fmt::format_string<Args...> reason, Args&&... args) {
  throw error(fmt::format(reason, std::forward<Args>(args)...));
}

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one. A stray separator thus
// reaches the reader of the value, and the result has at least one piece, which read_contour
// relies on.
words split(const std::string& text, char separator) {
  words pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// A comment starts only at the start of a word, which leaves '#' free for sharps.
words words_of(const std::string& text) {
  words found;
  std::istringstream in(text);
  // Stops at the comment and drops the rest of the line: "pitch=F#4 # low" gives one word.
  for (std::string word; in >> word && !word.starts_with('#');) found.push_back(word);
  return found;
}

double number(const std::string& text, double least, double most) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "3s" is refused. The range test is written as a negation
  // because comparisons with "nan" are false, which refuses that as well.
  if (fault != std::errc() || stop != end || !(value >= least && value <= most)) {
    reject("'{}' is not a number from {} to {}", text, least, most);
  }
  return value;
}

int count(const std::string& text) {
  const double value = number(text, 1, 1000);
  if (value != std::floor(value)) reject("'{}' is not a whole number", text);
  return static_cast<int>(value);
}

double seconds(const std::string& text) { return number(text, 0, longest_seconds); }
// The least is a millisecond, so a length or an attack cannot be 0.
double duration(const std::string& text) { return number(text, 0.001, longest_seconds); }
double fraction(const std::string& text) { return number(text, 0, 1); }
double decibels(const std::string& text) { return number(text, -widest_decibels, widest_decibels); }
double semitones(const std::string& text) {
  return number(text, -widest_semitones, widest_semitones);
}

// Reads hertz, or a note such as F#4.
double octaves(const std::string& text) {
  constexpr std::string_view scale = "C D EF G A B";
  // A letter's place in the scale is its number of semitones above C, with the spaces standing for
  // the sharps. Text that starts with no such letter is read as hertz.
  const auto letter = text.empty() ? std::string_view::npos : scale.find(text.front());
  if (letter == std::string_view::npos) return std::log2(number(text, 10, 16000));
  const int sharp = text.size() > 1 && text[1] == '#' ? 1 : 0;
  // For F#4 this is 5 + 1 - 9 = -3, three semitones below the A of the same octave. The octave is
  // counted from A4 at 440 Hz, which gives about 370 Hz.
  const double above_a = static_cast<double>(letter) + sharp - 9;
  return std::log2(440.0) + above_a / 12 + number(text.substr(1 + sharp), 0, 8) - 4;
}

double pan(const std::string& text) {
  if (text == "left") return -1;
  return text == "right" ? 1 : number(text, -1, 1);
}

// Only the comma is checked here. The halves are still text, and the caller reads them with its
// own limits.
std::pair<std::string, std::string> two_values(const std::string& text) {
  const words values = split(text, ',');
  if (values.size() != 2) reject("'{}' should be two numbers with a comma between", text);
  return {values[0], values[1]};
}

// Reads "a>b@0.2>c>d". Points that name no place are spread evenly over what is left.
contour read_contour(const std::string& text,
                     const std::function<double(const std::string&)>& read_value) {
  contour result;
  const words points = split(text, '>');
  std::size_t placed = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto mark = points[i].find('@');
    result.points.push_back({0, read_value(points[i].substr(0, mark))});
    // A point without a place waits, with 0 for now, until a later point is placed. The last point
    // does not wait.
    if (mark == std::string::npos && i + 1 < points.size()) continue;

    const double from = result.points[placed].place;
    // The least is the last place given, so places cannot run backwards. Two points at the same
    // place are allowed and make a sudden jump.
    const double to = mark == std::string::npos ? 1 : number(points[i].substr(mark + 1), from, 1);
    // Fills in the points that waited between the two placed ones.
    for (std::size_t j = placed + 1; j < i; ++j) {
      const double share = static_cast<double>(j - placed) / static_cast<double>(i - placed);
      result.points[j].place = std::lerp(from, to, share);
    }
    result.points[i].place = to;
    placed = i;
  }
  return result;
}

// Reads the same text once for each formant, so "a>i" gives five contours that glide side by side,
// the first from 760 to 300 Hz. Like pitches, they are kept as base-2 logarithms.
std::vector<contour> read_vowels(const std::string& text) {
  constexpr std::size_t formant_count = 5;
  static const std::map<std::string, std::array<double, formant_count>> vowels = {
      {"a", {760, 1180, 2550, 3400, 4300}}, {"e", {500, 1820, 2520, 3400, 4300}},
      {"i", {300, 2250, 2950, 3500, 4400}}, {"o", {480, 820, 2500, 3300, 4200}},
      {"u", {320, 740, 2350, 3300, 4200}},
  };
  std::vector<contour> formants;
  formants.reserve(formant_count);
  for (std::size_t i = 0; i < formant_count; ++i) {
    formants.push_back(read_contour(text, [i](const std::string& name) {
      if (!vowels.contains(name)) reject("'{}' is not one of the vowels a, e, i, o and u", name);
      return std::log2(vowels.at(name).at(i));
    }));
  }
  return formants;
}

// The rate comes first, then the depth. The limit on the depth is the caller's: 12 for vibrato and
// 1 for tremolo.
wobble read_wobble(const std::string& text, double deepest) {
  const auto [rate, depth] = two_values(text);
  return {number(rate, 0, 200), number(depth, 0, deepest)};
}

recipe::reflection read_reflection(const std::string& text) {
  const auto [strength, time] = two_values(text);
  return {number(strength, 0, 0.9), number(time, 0.01, 5)};
}

// One value is a list of one. An empty piece, as in "0,,7", is refused by semitones.
std::vector<double> read_notes(const std::string& text) {
  std::vector<double> notes;
  for (const std::string& note : split(text, ',')) notes.push_back(semitones(note));
  return notes;
}

// Plain function pointers, which the lambdas below can become because they capture nothing. A
// setting has only its target and its text to work with.
template <typename Target>
using settings = std::map<std::string, void (*)(Target&, const std::string&)>;

// These stand in a heading, after the name.
const settings<recipe> recipe_settings = {
    {"trim", [](auto& r, auto& v) { r.trim = decibels(v); }},
    {"loop", [](auto& r, auto& v) { r.loop = number(v, 0.1, longest_seconds); }},
    {"echo", [](auto& r, auto& v) { r.echo = read_reflection(v); }},
    {"room", [](auto& r, auto& v) { r.room = read_reflection(v); }},
};

// These go for any layer, whether it is a tone or uses another recipe.
const settings<layer> layer_settings = {
    {"at", [](auto& l, auto& v) { l.place.at = seconds(v); }},
    {"gain", [](auto& l, auto& v) { l.place.gain = decibels(v); }},
    {"pan", [](auto& l, auto& v) { l.place.pan = pan(v); }},
    {"transpose", [](auto& l, auto& v) { l.place.transpose = semitones(v); }},
    {"stretch", [](auto& l, auto& v) { l.place.stretch = number(v, 0.1, 10); }},
    {"notes", [](auto& l, auto& v) { l.notes = read_notes(v); }},
    {"repeat", [](auto& l, auto& v) { l.repeat = count(v); }},
    {"step", [](auto& l, auto& v) { l.step = seconds(v); }},
    {"scatter", [](auto& l, auto& v) { l.scatter = count(v); }},
    {"over", [](auto& l, auto& v) { l.over = seconds(v); }},
    {"vary", [](auto& l, auto& v) { l.vary = semitones(v); }},
    {"fade", [](auto& l, auto& v) { l.fade = decibels(v); }},
};

// These go for tones alone, and fill the layer's source. No name here is in layer_settings too, so
// the order in which read_layer tries the tables does not matter. Pitch and the three filters take
// hertz or notes through octaves, and level takes fractions.
const settings<tone> tone_settings = {
    {"length", [](auto& t, auto& v) { t.length = duration(v); }},
    {"pitch", [](auto& t, auto& v) { t.pitch = read_contour(v, octaves); }},
    {"vibrato", [](auto& t, auto& v) { t.vibrato = read_wobble(v, 12); }},
    {"rough", [](auto& t, auto& v) { t.rough = number(v, 0, 12); }},
    {"breath", [](auto& t, auto& v) { t.breath = fraction(v); }},
    {"lowpass", [](auto& t, auto& v) { t.lowpass = read_contour(v, octaves); }},
    {"highpass", [](auto& t, auto& v) { t.highpass = read_contour(v, octaves); }},
    {"bandpass", [](auto& t, auto& v) { t.bandpass = read_contour(v, octaves); }},
    {"q", [](auto& t, auto& v) { t.q = number(v, 0.5, 50); }},
    {"vowel", [](auto& t, auto& v) { t.formants = read_vowels(v); }},
    {"throat", [](auto& t, auto& v) { t.throat = number(v, 0.5, 2.5); }},
    {"drive", [](auto& t, auto& v) { t.drive = number(v, 0, 10); }},
    {"attack", [](auto& t, auto& v) { t.attack = duration(v); }},
    {"hold", [](auto& t, auto& v) { t.hold = seconds(v); }},
    {"level", [](auto& t, auto& v) { t.level = read_contour(v, fraction); }},
    {"tremolo", [](auto& t, auto& v) { t.tremolo = read_wobble(v, 1); }},
};

// The first words that make a line a heading. Any other first word makes it a layer.
const std::map<std::string, recipe_kind> kinds = {{"part", recipe_kind::part},
                                                  {"effect", recipe_kind::effect},
                                                  {"voice", recipe_kind::voice},
                                                  {"rumble", recipe_kind::rumble},
                                                  {"ambience", recipe_kind::ambience}};

const std::map<std::string, waveform> waveforms = {
    {"sine", waveform::sine}, {"triangle", waveform::triangle}, {"square", waveform::square},
    {"saw", waveform::saw},   {"noise", waveform::noise},       {"wood", waveform::wood},
    {"bell", waveform::bell}, {"glass", waveform::glass},       {"metal", waveform::metal},
};

// Applies "name=value" if the table has that name.
template <typename Target>
bool apply_setting(const settings<Target>& table, const std::string& word, Target& target) {
  const auto equals = word.find('=');
  const auto setting = table.find(word.substr(0, equals));
  // False means that the word is no setting of this table, so the caller can try another. A known
  // name with a bad value throws instead, from its reader.
  if (equals == std::string::npos || setting == table.end()) return false;
  // Each setting overwrites its field, so the last of two with the same name counts.
  setting->second(target, word.substr(equals + 1));
  return true;
}

// A layer is a waveform or "use NAME", followed by settings. The line must have at least one word.
layer read_layer(const words& line) {
  layer result;
  const bool is_tone = line[0] != "use";
  if (is_tone) {
    if (!waveforms.contains(line[0])) reject("'{}' is not a waveform", line[0]);
    result.source.wave = waveforms.at(line[0]);
  } else {
    if (line.size() < 2) reject("'use' needs a recipe's name");
    result.uses = line[1];
  }
  // Skips the waveform, or "use" and the name after it.
  for (std::size_t i = is_tone ? 1 : 2; i < line.size(); ++i) {
    if (apply_setting(layer_settings, line[i], result)) continue;
    if (is_tone && apply_setting(tone_settings, line[i], result.source)) continue;
    reject("'{}' is not a setting of '{}'", line[i], line[0]);
  }
  // Noise alone can do without a pitch. This waits until all the settings are read, as they may
  // come in any order.
  if (is_tone && result.source.wave != waveform::noise && result.source.pitch.empty()) {
    reject("'{}' needs a pitch", line[0]);
  }
  return result;
}

// Reads the kind and the settings. The name in the second word is left to read_recipes, since it
// may stand for several recipes.
recipe read_heading(const words& line) {
  recipe result;
  result.kind = kinds.at(line[0]);
  for (std::size_t i = 2; i < line.size(); ++i) {
    // A part takes no settings, so the table is not even tried for it.
    if (result.kind == recipe_kind::part || !apply_setting(recipe_settings, line[i], result)) {
      reject("'{}' is not a setting of '{}'", line[i], line[0]);
    }
  }
  if (result.kind == recipe_kind::ambience && !result.loop) reject("an ambience needs a loop");
  // The tiny allowance lets a trim right at the limit pass in spite of rounding.
  if (result.kind == recipe_kind::effect && std::abs(result.trim) > most_effect_trim + 1e-9) {
    reject("effects share one loudness: trim one by {} dB at most", most_effect_trim);
  }
  return result;
}

// One of the sounds that a name such as snd_{hum,purr}_{low,high} stands for.
struct variant {
  std::string name;
  // What was picked from each pair of braces, from left to right. "$1" in a layer stands for the
  // first.
  words choices;
};

// Replaces the first pair of braces by each of its choices and calls itself for the rest.
// snd_{hum,purr}_{low,high} gives snd_hum_low, snd_hum_high, snd_purr_low and snd_purr_high, the
// first with the choices "hum" and "low". A choice may be empty: "snd{,_loud}" gives snd and
// snd_loud.
std::vector<variant> variants_of(const variant& pattern) {
  const std::string& name = pattern.name;
  const auto open = name.find('{');
  const auto close = name.find('}', open);
  if (close == std::string::npos) {
    // Names are checked once no pair is left, so the choices are checked with them. A brace
    // without its partner is refused here too.
    const auto stray = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_");
    if (stray != std::string::npos) reject("a name cannot hold '{}'", name[stray]);
    return {pattern};
  }
  std::vector<variant> all;
  for (const std::string& choice : split(name.substr(open + 1, close - open - 1), ',')) {
    variant chosen{name.substr(0, open) + choice + name.substr(close + 1), pattern.choices};
    chosen.choices.push_back(choice);
    for (variant& each : variants_of(chosen)) all.push_back(std::move(each));
  }
  return all;
}

// Puts the choices in for "$1", "$2" and so on. The search goes on from the start of the replaced
// text, but it ends, because variants_of lets no '$' into a name and so none into a choice. A mark
// with no choice to match stays as it is.
std::string with_choices(std::string text, const words& choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const std::string mark = fmt::format("${}", i + 1);
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), choices[i]);
    }
  }
  return text;
}

// Follows the uses of a recipe to their ends, with the path so far in trail. The trail is passed
// by value, so two layers may use the same recipe, and only one that is already on its own path is
// refused. That test also keeps the recursion from going on for ever.
void check_uses(const recipe_book& book, const recipe& user, words trail) {
  trail.push_back(user.name);
  for (const layer& each : user.layers) {
    if (each.uses.empty()) continue;
    // Has to come before the at() below, which would throw without the layer's line.
    if (!book.contains(each.uses)) reject("{}: no recipe is called {}", each.origin, each.uses);
    if (std::ranges::find(trail, each.uses) != trail.end()) {
      reject("{}: {} ends up using itself", each.origin, each.uses);
    }
    check_uses(book, book.at(each.uses), trail);
  }
}

}  // namespace

double contour::at(double place) const {
  if (place <= points.front().place) return points.front().value;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const point& from = points[i - 1];
    const point& to = points[i];
    // Earlier points have been passed by now, so two at the same place do not lead to a division
    // by 0. At that place the later one counts.
    if (place < to.place) {
      return std::lerp(from.value, to.value, (place - from.place) / (to.place - from.place));
    }
  }
  return points.back().value;
}

// Adds to what the book already holds, so it can be called for one file after another, and a name
// must be new among all of them. If it throws, the recipes read before the mistake stay in the
// book.
void read_recipes(std::string_view text, const std::string& file, recipe_book& book) {
  std::vector<variant> open;  // the recipes that the last heading named
  int line_number = 0;
  for (const std::string& text_line : split(std::string(text), '\n')) {
    // Counts blank lines and comments too, so the number is the one an editor shows.
    const std::string origin = fmt::format("{}:{}", file, ++line_number);
    const words line = words_of(text_line);
    if (line.empty()) continue;
    try {
      if (kinds.contains(line[0])) {
        if (line.size() < 2) reject("'{}' needs a name", line[0]);
        recipe heading = read_heading(line);
        heading.origin = origin;
        // Replaces the recipes of the last heading, so the layers that follow go to these.
        open = variants_of({line[1], {}});
        for (const variant& each : open) {
          heading.name = each.name;
          // Stores a copy of the heading under each name. emplace leaves an existing entry alone,
          // so its origin can be named in the error. This also catches a name that the braces give
          // twice.
          const auto [entry, added] = book.emplace(each.name, heading);
          if (!added) reject("{} is already at {}", each.name, entry->second.origin);
        }
        continue;
      }
      // A layer before the first heading has no recipe to go to. This is also where a misspelt
      // heading at the top of a file ends up.
      if (open.empty()) reject("expected 'effect', 'voice', 'rumble', 'ambience' or 'part'");
      for (const variant& each : open) {
        // Starts again from the raw text for each variant, with the choices put in before it is
        // split into words. A choice can thus be a waveform, a recipe's name or part of a value.
        layer added = read_layer(words_of(with_choices(text_line, each.choices)));
        added.origin = origin;
        book.at(each.name).layers.push_back(std::move(added));
      }
    } catch (const error& mistake) {
      // Thrown from the handler, so it leaves the function and gets its place in front only once.
      reject("{}: {}", origin, mistake.what());
    }
  }
}

// Call this once all the files are read, as a use of a recipe still to come would be refused. It
// starts a walk from every recipe, so a loop is found wherever it lies.
void check_recipes(const recipe_book& book) {
  for (const auto& [name, each] : book) {
    if (each.layers.empty()) reject("{}: {} has no layers", each.origin, name);
    check_uses(book, each, {});
  }
}

}  // namespace quorbel::bake
