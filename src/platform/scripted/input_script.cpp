/*
 * Turns text into stretches of held input and back, and plays the stretches out one frame at a
 * time. The parser strips comments, reads a frame count and hands each further word to hold, which
 * picks a key, button, stick or touch by its prefix. Equal neighbouring stretches are joined by
 * append. Playback keeps its place in the script and the last input it gave, because a lifted
 * finger needs its old position.
 */
#include "platform/scripted/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/content_error.h"
#include "engine/files.h"
#include "engine/text.h"

namespace quorbel {
namespace {

// A limit on the whole script, not on one line: the parser takes each count from what is left, so
// the total that frames() adds up for a parsed script fits an int.
constexpr int longest_script = 100'000'000;

// Both in the order of their enumerations.
// clang-format off
constexpr auto key_names = std::to_array<std::string_view>({
    "left", "right", "up", "down", "space", "enter", "escape", "backspace", "tab", "shift",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "other"});
constexpr auto button_names = std::to_array<std::string_view>({
    "face1", "face2", "face3", "face4", "left", "right", "up", "down",
    "left_shoulder", "right_shoulder", "left_trigger", "right_trigger", "start", "select"});
// clang-format on
static_assert(key_names.size() == static_cast<std::size_t>(key::other) + 1);
// These checks catch a missing or extra name but not two names in the wrong order, which would
// silently swap their buttons.
static_assert(button_names.size() == static_cast<std::size_t>(pad_button::select) + 1);

template <class Number>
std::optional<Number> number_in(std::string_view text) {
  Number value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The number must fill the text, so "12x" is refused, as is "1.5" where an int is wanted.
  // from_chars accepts "inf" and "nan", hence the test for finite values.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<point> point_in(std::string_view text) {
  const auto parts = split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  const auto x = number_in<double>(parts[0]);
  const auto y = number_in<double>(parts[1]);
  if (!x || !y) return std::nullopt;
  return point{*x, *y};
}

template <class Button, class Names>
bool hold_named(button_set<Button>& buttons, const Names& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return false;
  // The place in the list is the value of the enumeration: "left" is first among the keys and
  // becomes key 0.
  buttons.set(static_cast<Button>(found - names.begin()));
  return true;
}

bool hold_stick(pad_state& pad, std::optional<point> tilt) {
  if (!tilt || std::abs(tilt->x) > 1 || std::abs(tilt->y) > 1) return false;
  pad.stick = *tilt;
  return true;
}

bool hold_finger(input_state& held, std::optional<point> at) {
  // Takes the first finger that is not down, so touches on a line fill the fingers in order, and
  // one touch too many makes the word fail.
  auto* const finger = std::ranges::find(held.touches, false, &touch_state::down);
  if (!at || finger == held.touches.end()) return false;
  *finger = {true, *at};
  return true;
}

// Whether the word made sense.
bool hold(input_state& held, std::string_view word) {
  const std::size_t colon = word.find(':');
  // A word without a colon can only be a key. In "pad:face1" the part before the colon names the
  // device and the rest is its value.
  if (colon == std::string_view::npos) return hold_named(held.keys, key_names, word);

  const std::string_view device = word.substr(0, colon);
  const std::string_view value = word.substr(colon + 1);
  if (device == "touch") return hold_finger(held, point_in(value));

  pad_state& pad = held.pads[0];
  // Marks the pad as used even when the stick is at rest, as in "stick:0,0"; uses_pad looks for
  // this mark.
  pad.connected = true;
  if (device == "pad") return hold_named(pad.buttons, button_names, value);
  return device == "stick" && hold_stick(pad, point_in(value));
}

template <class Button, class Names>
std::string names_of(button_set<Button> buttons, const Names& names, std::string_view prefix) {
  std::string words;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each word brings its own leading space, so the words can follow the frame count directly.
    if (buttons.has(static_cast<Button>(i))) words += fmt::format(" {}{}", prefix, names[i]);
  }
  return words;
}

}  // namespace

int input_script::frames() const {
  int total = 0;
  for (const input_stretch& stretch : stretches) total += stretch.frames;
  return total;
}

bool input_script::uses_pad() const {
  return std::ranges::any_of(
      stretches, [](const input_stretch& stretch) { return stretch.held.pads[0].connected; });
}

void input_script::append(const input_state& held, int count) {
  if (count <= 0) return;
  // A new stretch starts with 0 frames and gets its count from the line below, as a lengthened one
  // does. Lines of 30 and 12 frames that hold the same become one stretch of 42.
  if (stretches.empty() || stretches.back().held != held) stretches.push_back({0, held});
  stretches.back().frames += count;
}

input_script parse_input_script(std::string_view text, const std::string& file) {
  input_script script;
  int line_number = 0;
  int frames_left = longest_script;
  for (const std::string_view line : split(text, '\n')) {
    ++line_number;
    std::istringstream words{std::string(line.substr(0, line.find('#')))};
    std::string word;
    if (!(words >> word)) continue;

    // Text that is no number becomes 0 and so fails the same test as a count below 1.
    const int frames = number_in<int>(word).value_or(0);
    if (frames < 1 || frames > frames_left) {
      throw content_error(file, line_number, "'" + word + "' is not a count of frames");
    }
    frames_left -= frames;

    input_state held;
    while (words >> word) {
      if (!hold(held, word)) {
        throw content_error(file, line_number,
                            "'" + word + "' is not a key, pad:BUTTON, stick:X,Y or touch:X,Y");
      }
    }
    script.append(held, frames);
  }

  const bool with_pad = script.uses_pad();
  // Only the whole script shows whether a pad is used, so this waits until the last line is read.
  // Otherwise the pad would seem to be unplugged during each line that holds only keys.
  for (input_stretch& stretch : script.stretches) stretch.held.pads[0].connected = with_pad;
  return script;
}

input_script read_input_script(const std::string& path) {
  return parse_input_script(read_content_file(path), path);
}

std::string to_text(const input_script& script) {
  std::string text;
  for (const auto& [frames, held] : script.stretches) {
    const pad_state& pad = held.pads[0];
    text += std::to_string(frames);
    text += names_of(held.keys, key_names, "");
    text += names_of(pad.buttons, button_names, "pad:");
    if (pad.stick != point{}) text += fmt::format(" stick:{},{}", pad.stick.x, pad.stick.y);
    for (const auto& [down, at] : held.touches) {
      if (down) text += fmt::format(" touch:{},{}", at.x, at.y);
    }
    text += '\n';
  }
  return text;
}

std::string route_path(const std::string& room_file) {
  // Only the extension changes: "rooms/cave.txt" gives "rooms/cave.route".
  return std::filesystem::path(room_file).replace_extension(".route");
}

std::string persons_route_path(const std::string& room_file) {
  return std::filesystem::path(room_file).replace_extension(".person.route");
}

// The reference is to the playback's own held_, so the next call changes what it shows.
const input_state& input_playback::next() {
  input_state coming;
  // Past the end of the script everything is let go, but a connected pad stays connected.
  coming.pads[0].connected = held_.pads[0].connected;
  if (!finished()) {
    const input_stretch& stretch = script_->stretches[stretch_];
    coming = stretch.held;
    // Moves on as soon as a stretch has given its last frame: one of 3 frames serves three calls,
    // and the fourth gets the next stretch. finished() is thus already true after the call that
    // gives the final frame.
    if (++frames_into_stretch_ >= stretch.frames) {
      ++stretch_;
      frames_into_stretch_ = 0;
    }
  }

  // A finger lifts where it last was.
  for (int finger = 0; finger < max_touches; ++finger) {
    touch_state& touch = coming.touches[finger];
    // After a frame with "touch:480,270", a frame without a touch has the finger up but still at
    // 480,270.
    if (!touch.down) touch.position = held_.touches[finger].position;
  }
  held_ = coming;
  return held_;
}

}  // namespace quorbel
