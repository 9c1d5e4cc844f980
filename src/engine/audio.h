#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets.h"

namespace quorbel {

// Where a sound comes out. A device without a pad speaker or haptics drops those.
enum class sound_output : std::uint8_t { main, pad_speaker, pad_haptics };

struct sound_command {
  enum class action : std::uint8_t { play, loop, stop, stop_all, set_gain, pause_all, resume_all };

  action what = action::play;
  sound_id sound;
  double gain = 1;  // for play, loop and set_gain: the asset's gain now, 0 or more
  sound_output output = sound_output::main;
  std::uint32_t listeners = 0;  // for a pad's outputs: the mask by which the device knows the pad
};

// The world's side of sound: what is playing, by its own count of frames, and what a mixer should
// do about the last frame. It never touches a device.
class audio_state {
 public:
  void play(sound_id sound, sound_output output = sound_output::main, std::uint32_t listeners = 0);
  void loop(sound_id sound);
  void stop(sound_id sound);
  void stop_all();
  void pause_all();
  void resume_all();
  bool playing(sound_id sound) const;

  // A gain belongs to the asset: it holds for copies that play now and for later ones.
  void set_gain(sound_id sound, double gain, int fade_frames = 0);
  double gain(sound_id sound) const;

  // While muted, sounds run on unheard and keep their gains.
  void set_muted(bool muted);
  bool muted() const { return muted_; }

  // What was asked for in the last frame, and since.
  const std::vector<sound_command>& commands() const { return commands_; }

  void begin_frame();

 private:
  struct voice {
    sound_id sound;
    int frames_left;  // negative: for ever
    bool paused;
  };
  struct level {
    sound_id sound;
    double gain;
    double target;
    int fade_frames;
  };

  double heard(double gain) const { return muted_ ? 0 : gain; }

  std::vector<voice> voices_;
  std::vector<level> levels_;
  std::vector<sound_command> commands_;
  bool fading_ = false;
  bool muted_ = false;
};

}  // namespace quorbel
