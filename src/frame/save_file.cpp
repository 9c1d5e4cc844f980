/*
 * Converts the saved globals to the text of an ini section and back, and judges whether some bytes
 * are a complete save. Both directions run through each_key, once with a writer and once with a
 * reader, so they share the same keys and checks. The reader starts from defaults and replaces
 * only what passes its check, so one bad value does not spoil the others. read_save does not
 * itself ask is_whole_save.
 */
#include "frame/save_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/text.h"
#include "frame/costume_ids.h"
#include "frame/ini.h"

namespace quorbel {
namespace {

using json = nlohmann::json;

constexpr const char* section = "save1";
// Has to be the key that each_key handles last, because is_whole_save takes a complete list here
// as the sign that nothing was cut off.
constexpr const char* last_key = "costumes_unlocked";
constexpr int largest_count = 1'000'000;
constexpr double widest_view = 4096;

// --- What a stored value must be. Each gives none for one that is not. ---

struct number_up_to {
  double most;

  std::optional<double> operator()(const json& stored) const {
    // The kind is tested first, because the JSON library orders values of different kinds by their
    // kind. A stored true is no number and is refused.
    if (!stored.is_number() || stored < 0 || stored > most) return std::nullopt;
    return stored.get<double>();
  }
};

struct whole_up_to {
  int most;

  std::optional<int> operator()(const json& stored) const {
    const auto number = number_up_to{static_cast<double>(most)}(stored);
    // 3.0 passes as 3, and 3.5 is refused. The range was checked before, so the cast below cannot
    // overflow.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
  }
};

constexpr whole_up_to flag{1};
constexpr whole_up_to count{largest_count};
constexpr whole_up_to stage_or_none{stage_count};

// From "00:00.00" to "10:00.00".
std::optional<std::string> time_string(const json& stored) {
  constexpr std::string_view shape = "00:00.00";
  const auto fits = [](char c, char model) {
    return model == '0' ? c >= '0' && c <= '9' : c == model;
  };
  const auto* text = stored.get_ptr<const std::string*>();
  // Comparing with the shape also fixes the length at eight characters, which the indexing below
  // relies on.
  if (text == nullptr || !std::ranges::equal(*text, shape, fits)) return std::nullopt;
  const auto digits = [&](std::size_t at) {
    return ((*text)[at] - '0') * 10 + (*text)[at + 1] - '0';
  };
  // "09:59.99" gives (9 * 60 + 59) * 100 + 99 = 59999. The shape alone would let "00:75.00"
  // through, hence the separate test of the seconds.
  const int hundredths = (digits(0) * 60 + digits(3)) * 100 + digits(6);
  if (digits(3) >= 60 || hundredths > static_cast<int>(no_time)) return std::nullopt;
  return *text;
}

bool is_costume(std::string_view id) { return std::ranges::count(costume_ids, id) > 0; }
bool is_given(std::string_view text) { return !text.empty(); }

bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    // A text that really contains U+FFFD is refused as well, since the two cannot be told apart
    // here.
    if (take_character(text) == U'\uFFFD') return false;
  }
  return true;
}

// The text with U+FFFD for each bad byte, so that only the entries that hold one go wrong.
std::string as_utf8(std::string_view text) {
  std::string mended;
  while (!text.empty()) {
    const std::string_view rest = text;
    if (take_character(text) == U'\uFFFD') {
      mended += "\uFFFD";
    } else {
      // take_character shortens text from the front, so the difference in size is the length of
      // the character just read, which is copied unchanged.
      mended += rest.substr(0, rest.size() - text.size());
    }
  }
  return mended;
}

// With exceptions off, malformed text gives a discarded value. That is neither number, string nor
// array, so each check refuses it.
json parsed(std::string_view text) { return json::parse(text, nullptr, false); }

// An empty list for a value that is no list.
json list_at(const ini_section& ini, const char* key) {
  // The parser rejects a whole document for a single bad byte. Mending the text first keeps the
  // list's other entries.
  json stored = parsed(as_utf8(ini.get(key)));
  if (!stored.is_array()) stored = json::array();
  return stored;
}

// --- The keys, in the file's order ---

template <class Saved, class Lists, class File>
void each_key(Saved& s, Lists& lists, File& file) {
  // A key added here is both written and read. The member's initial value is what a save without
  // the key gives, and the check has to accept whatever the game can store.
  file.number("highest_level", s.highest_level, stage_or_none);
  file.number("last_stage_played", s.last_stage_played, stage_or_none);
  file.number("last_streak_day", s.last_streak_day, stage_or_none);
  file.number("streak", s.streak, count);
  file.text("character", s.character, is_costume);
  file.text("current_notification", s.current_notification, is_given);
  file.number("stars_got", s.stars_got, count);
  file.number("sound_disabled", s.sound_disabled, flag);
  file.number("music_disabled", s.music_disabled, flag);
  file.number("vibrate", s.vibrate, flag);
  file.number("hard_mode", s.hard_mode, flag);
  file.number("direction_hint", s.direction_hint, flag);
  file.number("custom_direction_hint", s.custom_direction_hint, flag);
  file.number("custom_direction_hint_pos", s.custom_direction_hint_pos, number_up_to{widest_view});
  file.number("tutorial_complete", s.tutorial_complete, flag);
  file.number("lb_message_shown", s.lb_message_shown, flag);
  file.number("show_timer", s.show_timer, flag);
  file.stages("stars_list", lists.stars_list);
  file.stages("hard_list", lists.hard_list);
  file.table("best_times", lists, &progress_lists::best_times, time_string);
  file.table("best_times_h", lists, &progress_lists::best_times_h, number_up_to{no_time});
  file.table(last_key, lists, &progress_lists::costumes_unlocked, flag);
}

// Flags are stored as numbers, and whole numbers without a fraction.
json stored_form(double number) {
  // 3.0 is written as 3 and 12.5 as 12.5. A flag arrives here as 0 or 1.
  return number == std::floor(number) ? json(std::llround(number)) : json(number);
}
json stored_form(const std::string& text) { return text; }

struct writer {
  void number(const char* key, double value, auto /*check*/) {
    ini.set(key, stored_form(value).dump());
  }
  // Written bare, without JSON quotes, and the reader takes it back without parsing.
  void text(const char* key, const std::string& value, auto /*check*/) { ini.set(key, value); }
  void stages(const char* key, const std::vector<int>& list) { ini.set(key, json(list).dump()); }

  void table(const char* key, const progress_lists& lists, auto which, auto /*check*/) {
    json stored = json::array();
    for (const auto& entry : lists.*which) stored.push_back(stored_form(entry));
    ini.set(key, stored.dump());
  }

  ini_section ini{section};
};

struct reader {
  template <class Value>
  void number(const char* key, Value& value, auto check) const {
    // A refused value leaves the member as it was, which is its default. The cast turns 0 or 1
    // back into a flag.
    if (const auto good = check(parsed(ini.get(key)))) value = static_cast<Value>(*good);
  }

  void text(const char* key, std::string& value, auto check) const {
    if (is_utf8(ini.get(key)) && check(ini.get(key))) value = ini.get(key);
  }

  // Each stage once, whether it was stored as a number or as text.
  void stages(const char* key, std::vector<int>& list) const {
    // An empty entry keeps the list that was there before, whereas "[]" empties it.
    if (!is_given(ini.get(key))) return;
    list.clear();
    for (const json& entry : array_at(key)) {
      const auto* text = entry.get_ptr<const std::string*>();
      const int stage =
          (text != nullptr ? stage_or_none(parsed(*text)) : stage_or_none(entry)).value_or(0);
      if (stage != 0 && std::ranges::count(list, stage) == 0) list.push_back(stage);
    }
  }

  void table(const char* key, progress_lists& lists, auto which, auto check) const {
    if (!is_given(ini.get(key))) return;
    // Goes back to the defaults first, so that a short or partly bad list is not filled up from
    // the present progress.
    auto& list = lists.*which = progress_lists().*which;
    const json stored = array_at(key);
    // Stored entries beyond the list's own length are ignored.
    for (std::size_t i = 0; i < std::min(list.size(), stored.size()); ++i) {
      if (const auto good = check(stored[i])) list[i] = *good;
    }
  }

  json array_at(const char* key) const { return list_at(ini, key); }

  ini_section ini;
};

// Control characters come of damage. A byte that is not UTF-8 may be an editor's, and costs only
// the value that holds it.
bool has_control_character(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && c != '\n' && c != '\r' && c != '\t') || byte == 0x7f;
  });
}

// Without a NUL, find gives npos and the whole of the bytes is the text.
std::string_view text_of(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

std::string write_save(const saved_globals& saved) {
  writer file;
  each_key(saved, *saved.progress, file);
  return file.ini.text() + '\0';
}

bool is_whole_save(std::string_view bytes) {
  const std::string_view text = text_of(bytes);
  if (has_control_character(text)) return false;
  const ini_section ini(section, text);
  // Bytes after the NUL are ignored, unless it came before the last list was complete. An editor
  // may have dropped the NUL, and then the last list must be complete.
  const bool ends_at_nul = text.size() + 1 == bytes.size();
  return ini.exists() && (ends_at_nul || !list_at(ini, last_key).empty());
}

saved_globals read_save(std::string_view bytes, const progress_lists& present) {
  saved_globals saved;
  // The present lists go in before reading, so those missing from the file survive. The other
  // values start from their defaults.
  progress_lists& lists = saved.progress.edit() = present;
  const reader file{ini_section(section, text_of(bytes))};
  each_key(saved, lists, file);
  return saved;
}

}  // namespace quorbel
