/*
 * Turns music files into plain ABC, a tune at a time. Lines are stripped of blanks and comments,
 * then either stored in a named phrase or read as part of the current tune, where voices become
 * MIDI commands and phrase names are replaced by their lines. Text reaches a tune through `emit`,
 * which notes where each line came from, so that a later complaint can point at the source. A
 * reader of one file can look up the phrases of a shared reader, which has to be filled first and
 * to outlive it.
 */
#include "bake/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include "bake/error.h"
#include "bake/instruments.h"

namespace quorbel::bake {
namespace {

constexpr int deepest_nesting = 16;
constexpr std::size_t longest_tune = 10'000;  // lines written out; ours write out 220 at most
constexpr int drum_channel = 10;
constexpr int drum_channel_volume = 88;
constexpr int centre_pan = 64;
constexpr int reverb_send = 56;
constexpr int dry_reverb_send = 20;  // for basses and drums, which a room only blurs

}  // namespace

// A line of a music file, which knows where it was written.
struct source_line {
  std::string text;
  std::string place;

  [[noreturn]] void fail(std::string_view reason) const {
    throw error(fmt::format("{}: {}", place, reason));
  }

  // The whole text has to be the number: "12x" stops early and fails, as do an empty text, a
  // leading plus and a value too large for an int.
  int number(std::string_view digits, int least, int most) const {
    int value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, fault] = std::from_chars(digits.data(), end, value);
    if (fault != std::errc{} || stop != end || value < least || value > most) {
      fail(fmt::format("'{}' is not a number from {} to {}", digits, least, most));
    }
    return value;
  }
};

namespace {

std::vector<std::string> words_of(std::string_view text) {
  constexpr std::string_view spaces = " \t\n\v\f\r";
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(spaces); start != text.npos;
       start = text.find_first_not_of(spaces, start)) {
    const auto end = std::min(text.find_first_of(spaces, start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

// Without blank lines and comments.
std::vector<source_line> lines_of(const music_file& file) {
  std::vector<source_line> lines;
  int number = 0;
  for (std::size_t at = 0; at < file.text.size();) {
    // A last line without a newline ends at the end of the text.
    const std::size_t end = std::min(file.text.find('\n', at), file.text.size());
    std::string text = file.text.substr(at, end - at);
    at = end + 1;
    ++number;
    const auto start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) continue;
    // One % starts a comment, but two start a directive, which has to stay.
    if (text[start] == '%' && text.compare(start, 2, "%%") != 0) continue;
    // Indentation is kept, because `read` uses it to tell whether a phrase goes on.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    lines.push_back({text, fmt::format("{}:{}", file.path, number)});
  }
  return lines;
}

struct voice {
  instrument sound{};
  int volume = 80;
  int pan = 0;
  int octave = 0;
  std::string strum;
};

// Reads the key=value words after the first, which is the V: word itself. The last of a repeated
// key wins.
voice read_voice(const source_line& line) {
  voice result;
  const auto words = words_of(line.text);
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    // A word without '=' is all key, and its value is empty; the `min` keeps `substr` within the
    // word.
    const std::string key = word->substr(0, word->find('='));
    const std::string value = word->substr(std::min(key.size() + 1, word->size()));
    if (key == "instrument") {
      const auto* found = std::ranges::find(instruments, value, &instrument::name);
      if (found == std::end(instruments)) line.fail(fmt::format("unknown instrument '{}'", value));
      result.sound = *found;
    } else if (key == "volume") {
      result.volume = line.number(value, 1, 127);
    } else if (key == "pan") {
      result.pan = line.number(value, -63, 63);
    } else if (key == "octave") {
      result.octave = line.number(value, -2, 2);
    } else if (key == "strum") {
      result.strum = value;
    } else {
      line.fail(fmt::format("unknown voice setting '{}'", key));
    }
  }
  if (result.sound.name.empty()) line.fail("the voice has no instrument");
  return result;
}

}  // namespace

// Call `read` first and `finish` once at the end, since it moves the tunes out. `tune` needs a
// tune to have begun, which `read_tune_line` checks before anything else uses it.
class score_reader {
 public:
  score_reader() = default;
  // Takes up where `shared` left off, with its phrases.
  explicit score_reader(const score_reader* shared)
      : shared_(shared), scores_(shared->scores_), voices_(shared->voices_) {}

  void read(const music_file& file) {
    std::vector<source_line>* open_phrase = nullptr;
    for (source_line& line : lines_of(file)) {
      const auto words = words_of(line.text);
      // A definition has text on its own line, so "$a =" alone is not one. The phrase goes on for
      // as long as the lines begin with a space.
      if (words.size() > 2 && words[0].starts_with('$') && words[1] == "=") {
        // The lookup takes in the shared phrases, so a file cannot redefine one of those either.
        if (phrase(words[0]) != nullptr) line.fail(fmt::format("{} is defined twice", words[0]));
        open_phrase = &phrases_[words[0]];
        line.text.erase(0, line.text.find('=') + 1);
      } else if (!line.text.starts_with(' ')) {
        open_phrase = nullptr;
      }
      line.text.erase(0, line.text.find_first_not_of(' '));
      if (open_phrase != nullptr) {
        open_phrase->push_back(line);
      } else {
        read_tune_line(line);
      }
    }
  }

  // Names are checked here because a T: line may come anywhere after its X: line.
  std::vector<score> finish() {
    for (const score& each : scores_) {
      if (each.name.empty()) throw error(each.place + ": the tune has no T: line");
    }
    return std::move(scores_);
  }

 private:
  // Looks among this reader's own phrases, then the shared ones. The result is null if neither has
  // the name.
  const std::vector<source_line>* phrase(const std::string& name) const {
    const auto found = phrases_.find(name);
    if (found != phrases_.end()) return &found->second;
    return shared_ != nullptr ? shared_->phrase(name) : nullptr;
  }

  score& tune() { return scores_.back(); }

  void read_tune_line(const source_line& line) {
    if (line.text.starts_with("X:")) {
      scores_.emplace_back().place = line.place;
      voices_ = 0;
    }
    if (scores_.empty()) line.fail("expected a phrase or the X: line of a tune");

    // A T: line gives the name and is then written out too, as X: is. V: lines are replaced by
    // commands, and the swing and once directives are kept out of the ABC.
    if (line.text.starts_with("T:")) tune().name = line.text.substr(2);
    if (line.text.starts_with("V:")) {
      begin_voice(line);
    } else if (line.text.starts_with("%%swing ")) {
      tune().swing = line.number(words_of(line.text).back(), 50, 75);
    } else if (line.text == "%%once") {
      tune().loops = false;
    } else {
      write_out(line, line, 0);
    }
  }

  void begin_voice(const source_line& line) {
    const voice v = read_voice(line);
    const bool strums = !v.strum.empty();
    const auto midi = [&](const std::string& command) { emit("%%MIDI " + command, line); };

    // Voices are numbered from 1 in each tune, whatever the file calls them. A strumming voice
    // stays at octave 0 here, as its octave goes to the chords in `chordprog` below.
    emit(fmt::format("V:{} octave={}", ++voices_, strums ? 0 : v.octave), line);
    tune().track_places.push_back(line.place);
    midi("chordattack 0");

    if (v.sound.family == instrument::kit) {
      // All drums share a channel, so a drummer's volume is how hard he hits.
      midi(fmt::format("channel {}", drum_channel));
      midi(fmt::format("program {}", v.sound.program));
      // Whole-number division: a volume of 80 gives 80, 75 and 60.
      midi(fmt::format("beat {} {} {} 1", v.volume, v.volume * 15 / 16, v.volume * 3 / 4));
      midi(fmt::format("control 7 {}", drum_channel_volume));
      midi(fmt::format("control 91 {}", dry_reverb_send));
      return;
    }

    if (strums) {
      // The index is taken between the two additions to `track_places`, so it is that of the
      // silent track. After two plain voices it is 2, and the accompaniment is track 3.
      tune().symbols_track = tune().track_places.size() - 1;
      tune().block_chords = v.strum.find('c') != std::string::npos;
      tune().track_places.push_back(line.place);
      midi(fmt::format("chordprog {} octave={}", v.sound.program, v.octave));
      midi("gchord " + v.strum);
    } else {
      midi(fmt::format("program {}", v.sound.program));
      midi("beat 100 94 84 1");
    }
    // The settings of a strumming voice go to its chords, as its own track is silent.
    const char* const control = strums ? "control chord" : "control";
    const bool dry = v.sound.family == instrument::bass;
    midi(fmt::format("{} 7 {}", control, v.volume));
    // A pan from -63 to 63 becomes 1 to 127, with 64 in the middle.
    midi(fmt::format("{} 10 {}", control, centre_pan + v.pan));
    midi(fmt::format("{} 91 {}", control, dry ? dry_reverb_send : reverb_send));
  }

  // A line is either ABC or a list of phrases. A phrase repeated within repeats grows fast, and
  // the line of the tune that asked for it is where a tune too long for any stage went wrong.
  void write_out(const source_line& line, const source_line& asker, int depth) {
    // `line` changes with each level, while `asker` stays the line of the tune. Names are looked
    // up at this point, so a phrase may use one that is defined after it, provided that the tune's
    // line comes later than both.
    if (!line.text.starts_with('$')) {
      if (tune().line_places.size() >= longest_tune) {
        asker.fail(fmt::format("the tune writes out to more than {} lines", longest_tune));
      }
      emit(line.text, line);
      return;
    }
    // A circle is noticed by its depth, not by its names, so a chain of lists nested deeper than
    // this is refused as well.
    if (depth > deepest_nesting) line.fail("a phrase contains itself");
    for (const std::string& word : words_of(line.text)) {
      const auto star = word.find('*');
      const auto* lines = phrase(word.substr(0, star));
      if (lines == nullptr) line.fail(fmt::format("unknown phrase '{}'", word));
      // Repeats multiply: 64 times a phrase that itself has 64 repeats is 4096 copies, and a third
      // such level would pass `longest_tune`.
      const int times = star == std::string::npos ? 1 : line.number(word.substr(star + 1), 1, 64);
      for (int i = 0; i < times; ++i) {
        for (const source_line& inner : *lines) write_out(inner, asker, depth + 1);
      }
    }
  }

  // Adds one line to the ABC and one place to `line_places`, which keeps the two in step. `text`
  // must therefore hold no newline.
  void emit(const std::string& text, const source_line& origin) {
    tune().abc.append(text) += '\n';
    tune().line_places.push_back(origin.place);
  }

  const score_reader* shared_ = nullptr;
  std::map<std::string, std::vector<source_line>> phrases_;
  std::vector<score> scores_;
  int voices_ = 0;
};

shared_phrases::shared_phrases(const music_file& shared)
    : reader_(std::make_unique<score_reader>()) {
  reader_->read(shared);
}

// Defined here because the header just declares `score_reader`, and `unique_ptr` needs the whole
// type to delete it.
shared_phrases::~shared_phrases() = default;

std::vector<score> read_scores(const music_file& file, const shared_phrases& shared) {
  score_reader reader(shared.reader_.get());
  reader.read(file);
  return reader.finish();
}

}  // namespace quorbel::bake
