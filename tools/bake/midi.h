// As much of the standard MIDI file as it takes to measure and adjust what abc2midi writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::bake {

struct midi_event {
  int tick = 0;
  std::vector<std::uint8_t> bytes;  // from the status byte on

  bool is_note() const { return bytes[0] >= 0x80 && bytes[0] < 0xa0; }  // on or off
  std::uint8_t& pitch() { return bytes[1]; }
};

struct midi_track {
  std::vector<midi_event> events;
  int end_tick = 0;
};

struct midi_file {
  int ticks_per_quarter = 0;
  std::vector<midi_track> tracks;

  // By the first time signature and the first tempo.
  int ticks_per_bar() const;
  double seconds_per_tick() const;
};

midi_file read_midi(std::string_view bytes);
std::string write_midi(const midi_file& file);

}  // namespace quorbel::bake
