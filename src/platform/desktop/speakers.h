#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "platform/desktop/sdl.h"

namespace quorbel {

// Runs a mixer on a thread of its own, so that neither opening the device nor decoding a sound
// ever holds up a frame.
class speakers {
 public:
  // What was sent before this is played now.
  void start(const std::string& content_folder);

  void send(std::span<const sound_command> commands);

 private:
  void serve(const std::stop_token& closing, const std::string& content_folder);

  std::optional<sdl_subsystem> subsystem_;
  std::mutex guard_;
  std::condition_variable_any arrival_;
  std::vector<sound_command> waiting_;
  std::jthread thread_;
};

}  // namespace quorbel
