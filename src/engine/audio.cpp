/*
 * Tracks playing sounds by frame count alone and turns requests into commands for a mixer. Voices
 * and gains live in separate lists, so a sound can have a gain without playing. Each begin_frame
 * empties the command list before it ages the voices and steps the fades, so commands must be read
 * before the next call.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/catalogue.h"

namespace quorbel {
namespace {

using action = sound_command::action;

// Below zero, so begin_frame never counts it down to the 0 at which it erases a voice.
constexpr int for_ever = -1;

}  // namespace

void audio_state::play(sound_id sound, sound_output output, std::uint32_t listeners) {
  // At least 1, since a voice at 0 would be dropped even while paused, and a negative length would
  // never end.
  voices_.push_back({sound, std::max(1, info_of(sound).frames), false});
  commands_.push_back({action::play, sound, heard(gain(sound)), output, listeners});
}

void audio_state::loop(sound_id sound) {
  info_of(sound);  // a missing sound is an error here, where the caller is known
  voices_.push_back({sound, for_ever, false});
  commands_.push_back({action::loop, sound, heard(gain(sound))});
}

void audio_state::stop(sound_id sound) {
  // Every copy of the sound goes at once. If none was playing, the mixer is sent nothing.
  if (std::erase_if(voices_, [sound](const voice& v) { return v.sound == sound; }) == 0) return;
  commands_.push_back({action::stop, sound});
}

void audio_state::stop_all() {
  voices_.clear();
  commands_.push_back({action::stop_all, {}});
}

void audio_state::pause_all() {
  for (voice& v : voices_) v.paused = true;
  commands_.push_back({action::pause_all, {}});
}

void audio_state::resume_all() {
  for (voice& v : voices_) v.paused = false;
  commands_.push_back({action::resume_all, {}});
}

bool audio_state::playing(sound_id sound) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [sound](const voice& v) { return v.sound == sound; });
}

void audio_state::set_gain(sound_id sound, double gain, int fade_frames) {
  auto found = std::find_if(levels_.begin(), levels_.end(),
                            [sound](const level& l) { return l.sound == sound; });
  // A new level starts at 1, the gain reported for a sound without one, so a first fade begins
  // there.
  if (found == levels_.end()) found = levels_.insert(found, {sound, 1, 1, 0});
  found->target = std::max(gain, 0.0);
  found->fade_frames = fade_frames;
  if (fade_frames > 0) {
    fading_ = true;
  } else if (found->gain != found->target) {
    found->gain = found->target;
    commands_.push_back({action::set_gain, sound, heard(found->gain)});
  }
}

double audio_state::gain(sound_id sound) const {
  for (const level& l : levels_) {
    if (l.sound == sound) return l.gain;
  }
  return 1;
}

void audio_state::set_muted(bool muted) {
  muted_ = muted;
  for (const voice& v : voices_) {
    commands_.push_back({action::set_gain, v.sound, heard(gain(v.sound))});
  }
}

void audio_state::begin_frame() {
  commands_.clear();
  for (voice& v : voices_) {
    if (v.frames_left > 0 && !v.paused) --v.frames_left;
  }
  std::erase_if(voices_, [](const voice& v) { return v.frames_left == 0; });

  if (!fading_) return;
  fading_ = false;
  for (level& l : levels_) {
    if (l.fade_frames <= 0) continue;
    // Dividing by the frames left gives equal steps: 1 to 0 over 4 frames goes 0.75, 0.5, 0.25, 0.
    // The last step takes the target itself, so no rounding error stays.
    l.gain = l.fade_frames == 1 ? l.target : l.gain + (l.target - l.gain) / l.fade_frames;
    if (--l.fade_frames > 0) fading_ = true;
    commands_.push_back({action::set_gain, l.sound, heard(l.gain)});
  }
}

}  // namespace quorbel
