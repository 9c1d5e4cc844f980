#include "bake/music.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <regex>

#include "bake/error.h"
#include "bake/process.h"

namespace quorbel::bake {
namespace {

constexpr int format_version = 2;  // raise it when a change here alters the sound
constexpr const char* sound_font = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr const char* ogg_quality = "2";

constexpr double loudness_decibels = -20;
constexpr double ceiling_decibels = -2.5;  // the encoder's overshoot comes on top
constexpr double tail_seconds = 3;
constexpr double fade_seconds = 1;
constexpr int lowest_chord_pitch = 55;  // the G below middle C

// abc2midi carries on after a fault and exits with success, so its messages are the verdict.
void reject_complaints(const score& tune, const std::string& messages) {
  static const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  for (std::sregex_iterator at(messages.begin(), messages.end(), complaint), end; at != end; ++at) {
    const std::string reason = (*at)[2];
    // It blames the tune's last line for a voice of the wrong length; `length_of` knows better.
    if (reason.find("quarter notes long") != std::string::npos) continue;
    const std::size_t line = std::clamp(std::stoul((*at)[1]), 1UL, tune.line_places.size());
    throw error(fmt::format("{}: {}", tune.line_places[line - 1], reason));
  }
}

// In ticks. Every voice has to last the same whole number of bars.
int length_of(const midi_file& notes, const score& tune) {
  // The first track holds only the tempo and the metre.
  if (notes.tracks.size() != tune.track_places.size() + 1) {
    throw error(tune.place + ": a tune needs two voices or more, and chord symbols in only one, " +
                "which has strum=");
  }
  const double ticks_per_bar = notes.ticks_per_bar();
  const auto bars_in = [&](const midi_track& track) {
    // abc2midi leaves a few ticks of silence after the last note.
    const int step = notes.ticks_per_quarter / 8;
    const int ticks = track.end_tick / step * step;
    return ticks / ticks_per_bar;
  };
  const double bars = std::round(bars_in(notes.tracks[1]));
  for (std::size_t i = 0; i < tune.track_places.size(); ++i) {
    if (const double own = bars_in(notes.tracks[i + 1]); own != bars) {
      throw error(fmt::format("{}: the voice is {:g} bars long, not {:g}", tune.track_places[i],
                              own, bars));
    }
  }
  return static_cast<int>(bars * ticks_per_bar);
}

// Stretches the first half of every beat to `percent` of it.
void swing(midi_track& track, int beat, int percent) {
  const int half = beat / 2;
  const int first = beat * percent / 100;
  for (midi_event& event : track.events) {
    const int into = event.tick % beat;
    const int swung =
        into < half ? into * first / half : first + (into - half) * (beat - first) / half;
    event.tick += swung - into;
  }
}

// abc2midi stacks each chord on its root, so that the whole hand jumps at a change. Folded into
// one octave, the chords become inversions whose notes move by step.
void voice_closely(midi_track& track) {
  for (midi_event& event : track.events) {
    if (!event.is_note()) continue;
    const int above_lowest = (event.pitch() + 120 - lowest_chord_pitch) % 12;
    event.pitch() = static_cast<std::uint8_t>(lowest_chord_pitch + above_lowest);
  }
}

double seconds_of(const midi_file& notes) {
  return notes.tracks.front().end_tick * notes.seconds_per_tick();
}

recording read_raw_floats(const fs::path& file) {
  const std::string bytes = read_file(file);
  std::array<float, 2> frame{};
  recording sound(bytes.size() / sizeof frame);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::memcpy(frame.data(), &bytes[i * sizeof frame], sizeof frame);
    sound[i] = {frame[0], frame[1]};
  }
  return sound;
}

void fade_out(recording& sound, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    const double gain = static_cast<double>(i) / static_cast<double>(frames);
    stereo_frame& frame = sound[sound.size() - 1 - i];
    frame = {frame.left * gain, frame.right * gain};
  }
}

// The tune and, after it, its last notes dying away.
recording synthesise(midi_file notes, const fs::path& scratch) {
  const std::size_t frames = frames_in(seconds_of(notes) + tail_seconds);
  notes.tracks.front().end_tick += static_cast<int>(tail_seconds / notes.seconds_per_tick());
  const fs::path midi = scratch / "played.mid";
  const fs::path raw = scratch / "played.raw";
  write_file(midi, write_midi(notes));

  std::vector<std::string> command = {"fluidsynth", "-niq", "-r", std::to_string(sample_rate)};
  for (const char* setting :
       {"synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
        "synth.reverb.room-size=0.6", "synth.reverb.damp=0.4", "synth.reverb.width=0.9",
        "synth.reverb.level=0.7", "audio.file.type=raw", "audio.file.format=float"}) {
    command.insert(command.end(), {"-o", setting});
  }
  // An empty command file keeps the user's own FluidSynth settings out of the bake.
  command.insert(command.end(), {"-f", "/dev/null", "-F", raw, sound_font, midi});
  const std::string messages = run_checked(command, scratch);

  recording sound = read_raw_floats(raw);
  if (peak_of(sound) < from_decibels(-60)) throw error("FluidSynth played nothing\n" + messages);
  sound.resize(frames);
  fade_out(sound, frames_in(fade_seconds));
  return sound;
}

void bake_tune(const score& tune, const fs::path& folder) {
  const fs::path scratch = folder / "tmp";
  const midi_file notes = perform(tune, scratch);
  recording sound = synthesise(notes, scratch);
  if (tune.loops) fold_tail(sound, frames_in(seconds_of(notes)));
  amplify(sound, from_decibels(loudness_decibels) / rms_of(sound));
  limit_peaks(sound, from_decibels(ceiling_decibels));

  const fs::path wav = scratch / "mix.wav";
  write_wav(sound, wav);
  fs::create_directories(folder / "sounds");
  run_checked({"sox", "-R", wav, "-C", ogg_quality, folder / "sounds" / (tune.name + ".ogg")},
              scratch);
  write_file(folder / "sounds.index",
             fmt::format("sound {} music {}\n", tune.name, game_frames_of(sound)));
}

}  // namespace

std::vector<job> music_jobs(const fs::path& content) {
  const fs::path shared_path = content / "music" / "shared.abc";
  const shared_phrases shared({shared_path, fs::exists(shared_path) ? read_file(shared_path) : ""});

  std::vector<job> jobs;
  for (const fs::path& path : list_files(content / "music", ".abc")) {
    if (path == shared_path) continue;
    for (const score& tune : read_scores({path, read_file(path)}, shared)) {
      // The written-out tune is the recipe, so an edit bakes only the tunes that it changes.
      jobs.push_back({
          .name = "music/" + tune.name,
          .recipe = fmt::format("{} {} {}\n{}", format_version, tune.swing, tune.loops, tune.abc),
          .inputs = {},
          .bake = [tune](const fs::path& folder) { bake_tune(tune, folder); },
      });
    }
  }
  return jobs;
}

midi_file perform(const score& tune, const fs::path& scratch) {
  const fs::path abc = scratch / "written.abc";
  const fs::path midi = scratch / "written.mid";
  write_file(abc, tune.abc);
  const process_result result = run_process({"abc2midi", abc, "-o", midi}, scratch);
  reject_complaints(tune, result.output);
  if (result.status != 0) throw error(tune.place + ": abc2midi failed\n" + result.output);

  midi_file notes = read_midi(read_file(midi));
  const int length = length_of(notes, tune);
  for (midi_track& track : notes.tracks) {
    swing(track, notes.ticks_per_quarter, tune.swing);
    for (midi_event& event : track.events) event.tick = std::min(event.tick, length);
    track.end_tick = length;
  }
  if (tune.symbols_track) {
    const std::size_t silent = *tune.symbols_track + 1;
    // Here abc2midi sends the accompaniment's volume and pan to the first voice's channel.
    notes.tracks[silent].events.clear();
    if (tune.block_chords) voice_closely(notes.tracks[silent + 1]);
  }
  return notes;
}

}  // namespace quorbel::bake
