#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

// Recorded input, as in an inputs file or a route. Each line is a count of frames and what is held
// through them; '#' begins a comment.
//
//   30 right space
//   12 pad:face1 stick:-1,0
//   1 touch:480,270

namespace quorbel {

struct input_stretch {
  int frames = 0;
  input_state held;

  bool operator==(const input_stretch&) const = default;
};

struct input_script {
  std::vector<input_stretch> stretches;

  int frames() const;
  bool uses_pad() const;

  // Lengthens the last stretch if it holds the same.
  void append(const input_state& held, int count = 1);

  bool operator==(const input_script&) const = default;
};

// These throw content_error. A script that uses the pad has it connected from first to last.
input_script parse_input_script(std::string_view text, const std::string& file);
input_script read_input_script(const std::string& path);

std::string to_text(const input_script& script);

// Where the fastest route of the room in this file is kept, and where a person's.
std::string route_path(const std::string& room_file);
std::string persons_route_path(const std::string& room_file);

// Gives out a script frame by frame, and after its end an input with nothing held.
class input_playback {
 public:
  explicit input_playback(const input_script& script) : script_(&script) {}

  bool finished() const { return stretch_ == script_->stretches.size(); }
  const input_state& next();

 private:
  const input_script* script_;
  std::size_t stretch_ = 0;
  int frames_into_stretch_ = 0;
  input_state held_;
};

}  // namespace quorbel
