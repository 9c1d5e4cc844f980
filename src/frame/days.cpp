// A day is written as a heading and the turns of its conversation:
//
//   day 2 Cave alt target=1840 name=Crumble Cavern
//   - Listen to this echo.
//   - No.

#include "frame/days.h"

#include <algorithm>
#include <string_view>

#include "engine/files.h"
#include "engine/statement.h"
#include "engine/text.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr std::string_view turn_mark = "- ";
constexpr std::string_view name_mark = " name=";
constexpr const char* heading_form = "day NUMBER THEME [alt] target=TIME name=NAME";

std::vector<day_info>& loaded_days() {
  static std::vector<day_info> table;
  return table;
}

day_info& read_heading(std::string_view text, std::vector<day_info>& days) {
  const std::size_t name_at = text.find(name_mark);
  const statement heading = parse_statement(text.substr(0, name_at), 0);
  const auto& words = heading.words;
  const bool alt = words.size() == 3 && words[2].text == "alt";
  if (heading.keyword != "day" || name_at == std::string_view::npos ||
      (words.size() != 2 && !alt) || heading.settings.size() != 1 ||
      heading.settings[0].name != "target") {
    refuse(std::string("expected ") + heading_form);
  }

  day_info& day = days.at(words[0].whole_number(1, stage_count));
  if (day.stage_type != theme::none) refuse("day " + words[0].text + " is given twice");
  const auto type = theme_named(words[1].text);
  if (!type) refuse("there is no theme " + words[1].text);
  day = {*type, alt, heading.settings[0].value.number(1, no_time),
         std::string(text.substr(name_at + name_mark.size()))};
  return day;
}

void add_turn(day_info* day, std::string_view turn) {
  if (day == nullptr) refuse("a turn comes before any day");
  if (turn.empty() || turn.find('|') != std::string_view::npos) {
    refuse("a turn cannot be empty or hold a '|'");
  }
  day->dialog.append(day->dialog.empty() ? "" : "|").append(turn);
}

void read_file(const std::string& file, std::vector<day_info>& days) {
  const std::string text = read_content_file(file);
  day_info* day = nullptr;
  int number = 0;
  for (const std::string_view line : split(text, '\n')) {
    at_line(file, ++number, [&] {
      if (line.starts_with(turn_mark)) {
        add_turn(day, line.substr(turn_mark.size()));
      } else if (!line.empty() && !line.starts_with('#')) {
        day = &read_heading(line, days);
      }
    });
  }
}

}  // namespace

std::vector<day_info> read_days(const std::string& content_folder) {
  const std::string folder = content_folder + "/days";
  std::vector<day_info> days(stage_count + 1);
  days[0] = {.srank_time = 3736.67, .level_name = "Blankety Blank", .dialog = " ."};
  for (const std::string& file : content_files(folder, ".txt")) read_file(file, days);

  const auto silent = std::ranges::find(days, "", &day_info::dialog);
  if (silent != days.end()) {
    throw content_error(folder + ": day " + std::to_string(silent - days.begin()) +
                        " is missing, or has no conversation");
  }
  return days;
}

void load_days(const std::string& content_folder) { loaded_days() = read_days(content_folder); }

const day_info& day_of(int stage) { return loaded_days().at(stage); }

}  // namespace quorbel
