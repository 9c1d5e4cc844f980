/*
 * Renders a recipe to a finished stereo recording. The mixer walks the layers, following those
 * that use other recipes, and adds each tone to one buffer, which then goes through the bass
 * filter, the echo and the room. Each of these lengthens the sound to let it ring out, so the end
 * is folded or cut only after them, and the loudness is set last, on the final shape. The random
 * numbers come from one generator seeded by the sound's name, so adding or reordering draws
 * changes how the sound comes out.
 */
#include "bake/mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/error.h"
#include "bake/synth.h"

namespace quorbel::bake {
namespace {

constexpr std::array channels = {&stereo_frame::left, &stereo_frame::right};

// Each sound has dice of its own, so that editing one never changes another.
std::uint32_t seed_of(const std::string& name) {
  std::uint32_t seed = 0;
  // Wraps at 32 bits; "ab" gives 97 * 31 + 98 = 3105. The cast gives the same seed whether char is
  // signed or not.
  for (const char c : name) seed = seed * 31 + static_cast<unsigned char>(c);
  return seed;
}

placing nested(const placing& outer, const placing& inner) {
  return {.at = outer.at + inner.at * outer.stretch,
          .gain = outer.gain + inner.gain,
          .pan = std::clamp(outer.pan + inner.pan, -1.0, 1.0),
          .transpose = outer.transpose + inner.transpose,
          .stretch = outer.stretch * inner.stretch};
}

class mixer {
 public:
  mixer(const recipe& sound, const recipe_book& book)
      : sound_(sound), book_(book), random_(seed_of(sound.name)) {}

  // Callable only on a temporary, because it gives the buffer away.
  recording mix() && {
    play(sound_, {});
    return std::move(mix_);
  }

 private:
  void play(const recipe& played, const placing& outer) {
    for (const layer& each : played.layers) {
      for (const placing& inner : each.scatter > 0 ? scattered(each) : in_sequence(each)) {
        if (each.uses.empty()) {
          add_tone(each, nested(outer, inner));
        } else {
          // The used recipe plays once for each placing, with that placing passed down to all its
          // layers. The recursion ends at layers that use no other recipe.
          play(book_.at(each.uses), nested(outer, inner));
        }
      }
    }
  }

  // Plays the notes in order, `repeat` times over: three notes repeated twice make six places,
  // each a step after the last.
  std::vector<placing> in_sequence(const layer& played) {
    std::vector<placing> places(played.notes.size() * played.repeat, played.place);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto index = static_cast<double>(i);
      places[i].at += index * played.step;
      // Reaches the full fade at the last place: a fade of 6 over four places takes off 0, 2, 4
      // and 6 decibels. The max() avoids dividing by zero when there is just one.
      places[i].gain -= played.fade * index / std::max(1.0, static_cast<double>(places.size() - 1));
      places[i].transpose +=
          played.notes[i % played.notes.size()] + random_.between(-played.vary, played.vary);
    }
    return places;
  }

  // Each playing falls somewhere in its own share of the time, so that they never all bunch up.
  std::vector<placing> scattered(const layer& played) {
    constexpr double most_softening = 7;
    // What is spread over a whole ambience is spread around the listener too.
    const double spread = sound_.kind == recipe_kind::ambience && !played.over ? 0.8 : 0;
    // Without 'over', the playings spread across the whole loop, so a sound that does not loop
    // fails here.
    const double span = played.over ? *played.over : loop_for(played, "'over'");
    std::vector<placing> places(played.scatter, played.place);
    for (int i = 0; i < played.scatter; ++i) {
      // With a scatter of 4, the third playing falls between 0.5 and 0.75 of the span.
      const double share = (i + random_.between(0, 1)) / played.scatter;
      const double note = random_.between(0, static_cast<double>(played.notes.size()));
      placing& place = places[i];
      place.at += share * span;
      // The fade follows the time of the playing, and a random softening of up to 7 decibels comes
      // on top.
      place.gain -= played.fade * share + random_.between(0, most_softening);
      place.pan += random_.between(-spread, spread);
      place.transpose +=
          played.notes[static_cast<std::size_t>(note)] + random_.between(-played.vary, played.vary);
    }
    return places;
  }

  void add_tone(const layer& played, const placing& place) {
    const tone& source = played.source;
    // A tone without a length lasts for the whole loop, and the stretch does not change that.
    const double seconds =
        source.length ? *source.length * place.stretch : loop_for(played, "'length'");
    // The squares of the two factors add up to 2 at any pan, so moving a sound sideways keeps its
    // power: the centre gives 1 and 1, a pan of 0.8 gives 0.447 and 1.342.
    const double left = from_decibels(place.gain) * std::sqrt(1 - place.pan);
    const double right = from_decibels(place.gain) * std::sqrt(1 + place.pan);
    const auto samples = play_tone(source, seconds, place.transpose, place.stretch, random_);

    const std::size_t start = frames_in(place.at);
    // Grows to the latest end so far and never shrinks, as layers may come in any order of time.
    mix_.resize(std::max(mix_.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      mix_[start + i].left += samples[i] * left;
      mix_[start + i].right += samples[i] * right;
    }
  }

  // The loop is that of the sound being mixed, even when the layer belongs to a recipe that it
  // uses. The error names the layer's origin and the missing setting.
  [[nodiscard]] double loop_for(const layer& played, const std::string& missing) const {
    if (sound_.loop) return *sound_.loop;
    throw error(played.origin + ": this needs " + missing + ", since " + sound_.name +
                " does not loop");
  }

  const recipe& sound_;
  const recipe_book& book_;
  dice random_;
  recording mix_;
};

// Keeps what a speaker cannot play from using up the sound's loudness.
void remove_sub_bass(recording& sound) {
  constexpr double lowest_hertz = 30;
  constexpr double ringing_seconds = 0.1;
  // Room for the filter to ring out instead of being cut off.
  sound.resize(sound.size() + frames_in(ringing_seconds));
  for (const auto channel : channels) {
    resonant_filter filter;
    filter.tune(lowest_hertz, 0.707);
    for (stereo_frame& frame : sound) frame.*channel = filter.pass(frame.*channel).high;
  }
}

// Each repeat comes from the other side.
void add_echo(recording& sound, const recipe::reflection& echo) {
  if (echo.strength == 0) return;
  const std::size_t delay = frames_in(echo.seconds);
  // Counts repeats until the echo is 60 decibels down: a strength of 0.5 loses about 6 each time,
  // which makes 10. This needs a strength below 1, since at 1 the echo would never fade.
  const double audible_repeats = std::ceil(-60 / to_decibels(echo.strength));
  sound.resize(sound.size() + delay * static_cast<std::size_t>(audible_repeats));
  // Runs forward in place, so it reads frames that already hold echoes, and one pass yields the
  // whole fading series.
  for (std::size_t i = delay; i < sound.size(); ++i) {
    sound[i].left += sound[i - delay].right * echo.strength;
    sound[i].right += sound[i - delay].left * echo.strength;
  }
}

// Reverberation from delays that feed back side by side, smeared by two all-pass filters.
std::vector<double> reverberate(const recording& sound, double seconds, std::size_t extra_delay) {
  constexpr std::array<std::size_t, 6> wall_delays = {1087, 1229, 1361, 1499, 1657, 1811};
  constexpr std::array<std::size_t, 2> smear_delays = {223, 557};
  constexpr double brightness = 0.6;

  std::vector<double> wet(sound.size());
  for (const std::size_t delay : wall_delays) {
    std::vector<double> line(delay + extra_delay);
    // A longer line goes round less often and so loses more each time, which makes all lines fall
    // by 60 decibels in `seconds`. A line of a tenth of a second in a room of one second loses 6 a
    // round.
    const double feedback =
        from_decibels(-60 * static_cast<double>(line.size()) / (seconds * sample_rate));
    double dulled = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      double& slot = line[i % line.size()];
      // Smooths what goes round, so treble dies away faster than bass, as it does in a real room.
      dulled += (slot - dulled) * brightness;
      wet[i] += dulled / 3;
      slot = (sound[i].left + sound[i].right) / 2 + dulled * feedback;
    }
  }
  for (const std::size_t delay : smear_delays) {
    std::vector<double> line(delay + extra_delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      double& slot = line[i % line.size()];
      // The slot still holds the value from one line length ago and must be read before it is
      // overwritten. Feeding half of it forward and back with opposite signs spreads the sound in
      // time but leaves the balance of its frequencies alone.
      const double fed = wet[i] + slot / 2;
      wet[i] = slot - fed / 2;
      slot = fed;
    }
  }
  return wet;
}

void add_room(recording& sound, const recipe::reflection& room) {
  if (room.strength == 0) return;
  constexpr std::size_t right_extra_delay = 29;
  sound.resize(sound.size() + frames_in(room.seconds));
  // Both sides are computed from the dry sound before either is added. Slightly longer lines on
  // the right make the two differ, which gives the room its width.
  const auto left = reverberate(sound, room.seconds, 0);
  const auto right = reverberate(sound, room.seconds, right_extra_delay);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i].left += left[i] * room.strength;
    sound[i].right += right[i] * room.strength;
  }
}

void cut_silent_end(recording& sound) {
  // Relative to the peak, since the loudness is not set yet. For a silent sound the threshold is
  // 0, nothing lies below it, and the sound stays whole.
  const double silence = peak_of(sound) * from_decibels(-56);
  while (sound.size() > 1 && std::abs(sound.back().left) + std::abs(sound.back().right) < silence) {
    sound.pop_back();
  }
}

// The ear makes more of treble than of bass; without this, squeaks would drown thuds.
recording as_heard(recording sound) {
  constexpr double treble_hertz = 1500;
  constexpr double treble_lift = 0.6;
  for (const auto channel : channels) {
    resonant_filter filter;
    filter.tune(treble_hertz, 0.5);
    for (stereo_frame& frame : sound) {
      const auto parts = filter.pass(frame.*channel);
      frame.*channel += treble_lift * (parts.high + parts.band);
    }
  }
  return sound;
}

// Over the loudest `seconds`: a shorter sound counts as a quieter one.
double rms_of_loudest(const recording& sound, double seconds) {
  const std::size_t moment = frames_in(seconds);
  const auto energy_at = [&](std::size_t i) {
    return (sound[i].left * sound[i].left + sound[i].right * sound[i].right) / 2;
  };
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // A running sum: the new frame comes in and the one that leaves the window goes out, so the
    // cost does not grow with the window.
    energy += energy_at(i) - (i >= moment ? energy_at(i - moment) : 0);
    most = std::max(most, energy);
  }
  // Divides by the full window even if the sound is shorter: 0.05 seconds of steady sound in a
  // window of 0.1 has half the mean energy and counts as 3 decibels quieter.
  return std::sqrt(most / static_cast<double>(moment));
}

// A vowel or a motor keeps its shape: its gain stops short of the highest peak.
void set_level_by_ear(recording& mix, const recipe& sound) {
  constexpr double moment_seconds = 0.1;
  const recording heard = as_heard(mix);
  const double factor = sound.kind == recipe_kind::ambience
                            ? from_decibels(ambience_loudness) / rms_of(heard)
                            : from_decibels(voice_loudness) / rms_of_loudest(heard, moment_seconds);
  // Loudness is measured on the copy as heard, but the peak on the mix itself, which is what gets
  // amplified. The cap applies after the trim, so no trim can push the peak past it.
  const double most = from_decibels(highest_peak) / peak_of(mix);
  amplify(mix, std::min(factor * from_decibels(sound.trim), most));
}

// What Ogg adds to a peak, roughly.
constexpr double encoder_overshoot = 0.3;

double effect_loudness_of(const recording& sound) {
  // A sound shorter than this is averaged over its own length, so unlike in rms_of_loudest its
  // shortness does not count as quietness.
  constexpr double moment_seconds = 0.4;
  return to_decibels(sound.size() < frames_in(moment_seconds)
                         ? rms_of(sound)
                         : rms_of_loudest(sound, moment_seconds));
}

// Every effect reaches the one loudness, and a sharp one is ducked round its peaks to get there.
void set_effect_level(recording& mix, const recipe& sound) {
  const double wanted = effect_loudness + sound.trim;
  amplify(mix, from_decibels(wanted - effect_loudness_of(mix)));
  // Limiting takes away loudness, so it is measured again below. A loss greater than
  // most_effect_ducking fails the bake, with the recipe's origin in the message.
  limit_peaks(mix, from_decibels(highest_peak - encoder_overshoot));
  if (effect_loudness_of(mix) < wanted - most_effect_ducking) {
    throw error(sound.origin + ": " + sound.name +
                " is too sharp to be as loud as the other effects; soften its attack");
  }
}

void set_loudness(recording& mix, const recipe& sound) {
  // Silence has to be caught first, as the gains below are worked out from the mix's own level and
  // peak.
  if (peak_of(mix) == 0) throw error(sound.origin + ": " + sound.name + " is silent");
  if (sound.kind == recipe_kind::effect) {
    set_effect_level(mix, sound);
  } else {
    set_level_by_ear(mix, sound);
  }
}

}  // namespace

recording mix_down(const recipe& sound, const recipe_book& book) {
  recording mix = mixer(sound, book).mix();
  remove_sub_bass(mix);
  add_echo(mix, sound.echo);
  add_room(mix, sound.room);
  if (sound.loop) {
    // A loop is not trimmed by its silence, because its length has to remain that of the loop.
    fold_tail(mix, frames_in(*sound.loop));
  } else {
    cut_silent_end(mix);
  }
  // Folding or cutting can change the peak and the average level, so the gain is worked out after
  // it.
  set_loudness(mix, sound);
  return mix;
}

}  // namespace quorbel::bake
