/*
 * Turns one leaderboard row into drawable text and an icon, then paints it. The creator has to
 * fill in `row` and `player` before `create` runs, because `create` cuts the name to the row's
 * width and picks the icon from them. After that `draw` just reads the stored results, so the name
 * is measured once and not every frame.
 */
#include "screens/lb_entry.h"

#include <array>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "screens/lettering.h"
#include "screens/medals.h"

namespace quorbel {
namespace {

constexpr font_id name_font = "font_dialog"_font;
constexpr font_id figure_font = "cutscene_font_white"_font;
constexpr const char* ellipsis = "...";
constexpr std::size_t longest_name = 64;

constexpr double margin = 20;
constexpr double icon_room = 48;
constexpr point icon_feet{margin + 20, 48};
constexpr double rank_top = 26;
constexpr double time_top = 30;
constexpr double line_top = 56;

constexpr colour figure_colour = rgb(0xffedc8);
constexpr colour line_colour = rgb(0x5a4470);

constexpr std::array<std::string_view, 6> strangers = {"baby1", "baby2", "baby3",
                                                       "baby4", "baby5", "pposs_idle"};

// A space, a double quote, a backslash and anything outside ASCII fail this test, and
// `displayable_name` shows them as '?'.
bool printable(char32_t letter) {
  return letter >= '!' && letter <= '~' && letter != '"' && letter != '\\';
}

double row_width(const world& w) { return globals(w).screen_width / 2.0 - 2 * margin; }

}  // namespace

std::string displayable_name(std::string_view name, double width) {
  std::string shown;
  // The cap of 64 letters also bounds the shortening loop below, which measures the text again for
  // each letter it drops.
  while (!name.empty() && shown.size() < longest_name) {
    const char32_t letter = take_character(name);
    shown += printable(letter) ? static_cast<char>(letter) : '?';
  }
  if (text_width(name_font, shown) <= width) return shown;
  while (!shown.empty() && text_width(name_font, shown + ellipsis) > width) shown.pop_back();
  // When even the dots are too wide, the loop has emptied the name and the dots are returned
  // alone.
  return shown.append(ellipsis);
}

void lb_entry::create(world& w) {
  row.name = displayable_name(row.name, row_width(w) - icon_room);
  const std::string who(player ? "pibbet_idle"
                               : strangers.at(w.whimsy.between(0, strangers.size() - 1)));
  sprite = sprite_named("spr_" + who + (w.whimsy.between(0, 1) == 0 ? "_left" : "_right"));
}

void lb_entry::draw(const world& w, canvas& c) const {
  // Subtracting the mask's bottom centre puts it exactly on `icon_feet`: a mask from 10 to 30
  // across with its bottom at 40 moves the sprite by (-20, -40).
  const box body = bounds(-x, -y);  // the icons' origins differ, so each is stood on its mask
  c.sprite(sprite, frame,
           position() + icon_feet - point{(body.left + body.right) / 2.0, 1.0 * body.bottom});

  const double left = x + margin + icon_room;
  const double right = x + margin + row_width(w);
  c.text(name_font, row.name, {left, y}, {.tint = player ? colours::gold : colours::white});
  c.text(figure_font, "_" + std::to_string(row.rank), {left, y + rank_top},
         {.tint = figure_colour});
  c.text(figure_font, score_string(row.score), {right, y + time_top},
         {.across = align::end, .tint = figure_colour});
  c.rectangle({x + margin, y + line_top + 2, row_width(w), 2}, line_colour);
}

QUORBEL_OBJECT(lb_entry);

}  // namespace quorbel
