#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/audio.h"
#include "engine/catalogue.h"
#include "platform/desktop/sdl.h"

namespace quorbel {

// Carries out sound commands on the audio device; without one it does nothing. Music is streamed,
// one tune at a time. Other sounds are decoded when first played, and mixed.
class mixer {
 public:
  explicit mixer(std::string content_folder);
  mixer(const mixer&) = delete;
  mixer& operator=(const mixer&) = delete;
  ~mixer();

  void carry_out(const sound_command& command);

 private:
  struct sample {
    owned<Mix_Chunk, Mix_FreeChunk> pcm;  // null for a file that could not be read
    sound_kind kind = sound_kind::effect;
  };

  void start(const sound_command& command, int repeats);
  void stop(sound_id sound);
  void set_gain(sound_id sound, double gain);
  Mix_Chunk* load(sound_id sound);
  Mix_Chunk* find(sound_id sound) const;
  std::string path_of(sound_id sound) const;

  std::string folder_;
  bool open_;
  std::map<std::uint32_t, sample> samples_;
  owned<Mix_Music, Mix_FreeMusic> music_;
  sound_id tune_;
};

}  // namespace quorbel
