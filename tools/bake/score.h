// Reads the tunes of a music file. docs/making-music.md describes what we add to ABC.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::bake {

// One tune as plain ABC, with its phrases written out. A place is "file:line".
struct score {
  std::string name;
  std::string place;
  std::string abc;
  std::vector<std::string> line_places;   // where each line of `abc` was written
  std::vector<std::string> track_places;  // the voice behind each MIDI track of notes
  int swing = 50;                         // per cent of a beat that its first half takes
  bool loops = true;
  // The voice with chord symbols has two tracks: this silent one, then the accompaniment.
  std::optional<std::size_t> symbols_track;
  bool block_chords = false;
};

struct music_file {
  std::string path;
  std::string text;
};

class score_reader;

// The phrases of the file that the others share, read once for them all. Throws
// "file:line: reason".
class shared_phrases {
 public:
  explicit shared_phrases(const music_file& shared);
  ~shared_phrases();

 private:
  friend std::vector<score> read_scores(const music_file& file, const shared_phrases& shared);
  std::unique_ptr<score_reader> reader_;
};

// The tunes of `file`, which may use the phrases of `shared`. Throws "file:line: reason".
std::vector<score> read_scores(const music_file& file, const shared_phrases& shared);

}  // namespace quorbel::bake
