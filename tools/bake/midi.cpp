/*
 * Parses a MIDI file into tracks of events at absolute ticks, and writes such tracks back. An
 * event keeps its raw bytes, so data that this code does not interpret passes through unchanged.
 * The end-of-track event is not stored: reading turns it into the track's end_tick, and writing
 * makes it anew from that.
 */
#include "bake/midi.h"

#include "bake/error.h"

namespace quorbel::bake {
namespace {

constexpr std::uint8_t meta = 0xff;
constexpr std::uint8_t end_of_track = 0x2f;
constexpr std::uint8_t tempo = 0x51;
constexpr std::uint8_t time_signature = 0x58;

struct byte_reader {
  // A view that shrinks from the front; the bytes belong to the caller and must outlive the
  // reader.
  std::string_view rest;

  std::string_view take(int count) {
    // A negative count, which a four-byte length can yield, turns into a huge size here and fails
    // the check.
    const auto size = static_cast<std::size_t>(count);
    if (size > rest.size()) throw error("the MIDI file is cut short");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
  }

  int fixed(int size) {
    int value = 0;
    // The highest byte comes first: 01 E0 is 480. The cast keeps a signed char from setting the
    // upper bits.
    for (const char byte : take(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  }

  // Seven bits to a byte; the top bit says that more follow.
  int variable() {
    for (int value = 0;;) {
      const int byte = fixed(1);
      // The bytes 83 60 give 3 * 128 + 96 = 480.
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  // Steps over the four-letter tag and the body, and returns a reader confined to the body.
  byte_reader chunk() {
    take(4);
    return {take(fixed(4))};
  }
};

void put_fixed(std::string& out, std::size_t value, int size) {
  while (size-- > 0) out += static_cast<char>(value >> (8 * size));
}

// Leaves out leading groups that are zero, so 480 becomes 83 60 and 0 a single byte. Four groups
// hold values below 2^28.
void put_variable(std::string& out, int value) {
  for (int shift = 21; shift > 0; shift -= 7) {
    if (value >> shift != 0) out += static_cast<char>(value >> shift | 0x80);
  }
  out += static_cast<char>(value & 0x7f);
}

// abc2midi gives every event its status byte and writes no system messages.
midi_track read_track(byte_reader in) {
  midi_track track;
  while (true) {
    // The file stores the time since the previous event. The sum includes the wait before the end
    // of the track, so a closing rest counts.
    track.end_tick += in.variable();
    const char* const start = in.rest.data();
    const int status = in.fixed(1);
    if (status == meta) {
      if (in.fixed(1) == end_of_track) return track;
      in.take(in.variable());
    } else if (status >= 0x80 && status < 0xf0) {
      // Program changes and channel pressure carry one data byte, the other channel messages two.
      in.take(status >= 0xc0 && status < 0xe0 ? 1 : 2);
    } else {
      throw error("unexpected event in the MIDI file");
    }
    track.events.push_back({track.end_tick, {start, in.rest.data()}});
  }
}

const std::uint8_t* first_meta_data(const midi_file& file, std::uint8_t type) {
  for (const midi_event& event : file.tracks.at(0).events) {
    // A meta event is its status, its type, a length and the data, which start at index 3 when the
    // length takes one byte.
    if (event.bytes[0] == meta && event.bytes[1] == type) return &event.bytes.at(3);
  }
  throw error("the MIDI file lacks its tempo or metre");
}

}  // namespace

int midi_file::ticks_per_bar() const {
  const std::uint8_t* const metre = first_meta_data(*this, time_signature);
  // The metre stores its lower number as a power of two. For 6/8 at 480 ticks, 4 * 480 * 6 >> 3 is
  // 1440.
  return 4 * ticks_per_quarter * metre[0] >> metre[1];
}

double midi_file::seconds_per_tick() const {
  const std::uint8_t* const microseconds = first_meta_data(*this, tempo);
  // The tempo is in microseconds per quarter note: 500000 at 480 ticks is about 0.00104 seconds
  // per tick.
  return (microseconds[0] << 16 | microseconds[1] << 8 | microseconds[2]) / 1e6 / ticks_per_quarter;
}

midi_file read_midi(std::string_view bytes) {
  byte_reader in{bytes};
  byte_reader header = in.chunk();
  header.take(2);  // the format
  const int track_count = header.fixed(2);

  midi_file file;
  file.ticks_per_quarter = header.fixed(2);
  for (int i = 0; i < track_count; ++i) file.tracks.push_back(read_track(in.chunk()));
  return file;
}

std::string write_midi(const midi_file& file) {
  std::string out = "MThd";
  put_fixed(out, 6, 4);
  put_fixed(out, 1, 2);  // the tracks play together
  put_fixed(out, file.tracks.size(), 2);
  put_fixed(out, static_cast<std::size_t>(file.ticks_per_quarter), 2);

  for (const midi_track& track : file.tracks) {
    // Built apart because its length has to be written ahead of it.
    std::string body;
    int tick = 0;
    const auto put = [&](const midi_event& event) {
      put_variable(body, event.tick - tick);
      body.append(event.bytes.begin(), event.bytes.end());
      tick = event.tick;
    };
    for (const midi_event& event : track.events) put(event);
    put({track.end_tick, {meta, end_of_track, 0}});

    out += "MTrk";
    put_fixed(out, body.size(), 4);
    out += body;
  }
  return out;
}

}  // namespace quorbel::bake
