/*
 * Plays sounds through SDL_mixer, one command at a time. Music goes to the single music stream and
 * is remembered in `tune_`; any other sound becomes a decoded chunk in `samples_`, found by its
 * hash, and plays on a free channel. One chunk may play on several channels, so stopping a sound
 * means looking for its channels, and a gain set on the chunk changes them all together.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/numbers.h"

namespace quorbel {
namespace {

constexpr int sample_rate = 44100;
// 512 samples at 44100 a second last 11.6 ms, against 16.7 ms for a frame.
constexpr int buffer_samples = 512;  // under a frame
constexpr int channel_count = 48;
constexpr int any_channel = -1;
constexpr int all_channels = -1;
constexpr int for_ever = -1;

// A gain of 0.5 gives 64 out of 128; gains outside 0 to 1 are held at the ends.
int volume_of(double gain) { return round_nearest(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME); }

std::vector<int> channels_playing(const Mix_Chunk* pcm) {
  std::vector<int> found;
  for (int channel = 0; channel < channel_count; ++channel) {
    // A channel that has finished still names its last chunk, so it must be playing as well.
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == pcm) found.push_back(channel);
  }
  return found;
}

}  // namespace

mixer::mixer(std::string content_folder)
    : folder_(std::move(content_folder)),
      open_(Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0) {
  if (open_) {
    Mix_AllocateChannels(channel_count);
  } else {
    SDL_Log("No sound: %s", Mix_GetError());
  }
}

mixer::~mixer() {
  // Music and chunks have to be freed before the device and the library are closed; left to the
  // members' own destructors, that would happen afterwards.
  music_.reset();
  samples_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

void mixer::carry_out(const sound_command& command) {
  if (!open_ || command.output != sound_output::main) return;

  using action = sound_command::action;
  switch (command.what) {
    case action::play: start(command, 0); break;
    case action::loop: start(command, for_ever); break;
    case action::stop: stop(command.sound); break;
    case action::set_gain: set_gain(command.sound, command.gain); break;
    case action::stop_all:
      Mix_HaltChannel(all_channels);
      Mix_HaltMusic();
      break;
    case action::pause_all:
      Mix_Pause(all_channels);
      Mix_PauseMusic();
      break;
    case action::resume_all:
      Mix_Resume(all_channels);
      Mix_ResumeMusic();
      break;
  }
}

void mixer::start(const sound_command& command, int repeats) {
  if (info_of(command.sound).kind == sound_kind::music) {
    // The new file is loaded before the old tune is freed, and freeing a tune that is playing
    // stops it.
    music_.reset(Mix_LoadMUS(path_of(command.sound).c_str()));
    if (!music_) SDL_Log("%s: %s", path_of(command.sound).c_str(), Mix_GetError());
    // Set before the gain, because `set_gain` touches the music stream only for the sound in
    // `tune_`.
    tune_ = command.sound;
    set_gain(command.sound, command.gain);
    if (music_) Mix_PlayMusic(music_.get(), repeats);
  } else if (Mix_Chunk* const pcm = load(command.sound)) {
    set_gain(command.sound, command.gain);
    Mix_PlayChannel(any_channel, pcm, repeats);
  }
}

void mixer::stop(sound_id sound) {
  if (sound == tune_) Mix_HaltMusic();
  if (const Mix_Chunk* pcm = find(sound)) {
    for (const int channel : channels_playing(pcm)) Mix_HaltChannel(channel);
  }
}

void mixer::set_gain(sound_id sound, double gain) {
  if (sound == tune_) Mix_VolumeMusic(volume_of(gain));
  if (Mix_Chunk* const pcm = find(sound)) Mix_VolumeChunk(pcm, volume_of(gain));
}

Mix_Chunk* mixer::load(sound_id sound) {
  // A file that could not be read keeps its null entry, so it is not tried again on each play.
  if (samples_.contains(sound.hash)) return find(sound);

  // Ambiences are long, so a new one takes the place of those that have fallen silent.
  const sound_kind kind = info_of(sound).kind;
  if (kind == sound_kind::ambience) {
    // Freeing a chunk halts the channels that play it, so an ambience still heard is kept. Effects
    // are never swept out.
    std::erase_if(samples_, [](const auto& entry) {
      const sample& old = entry.second;
      return old.kind == sound_kind::ambience && channels_playing(old.pcm.get()).empty();
    });
  }

  sample& loaded = samples_[sound.hash];
  loaded.kind = kind;
  loaded.pcm.reset(Mix_LoadWAV(path_of(sound).c_str()));
  if (!loaded.pcm) SDL_Log("%s: %s", path_of(sound).c_str(), Mix_GetError());
  return loaded.pcm.get();
}

// Null both for a sound not loaded and for one whose file could not be read.
Mix_Chunk* mixer::find(sound_id sound) const {
  const auto found = samples_.find(sound.hash);
  return found != samples_.end() ? found->second.pcm.get() : nullptr;
}

std::string mixer::path_of(sound_id sound) const {
  return folder_ + "/sounds/" + info_of(sound).name + ".ogg";
}

}  // namespace quorbel
