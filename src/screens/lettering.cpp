/*
 * Shared text drawing for the screens: capitals, shadows, fitting and menu furniture. The helpers
 * keep no state, and the menu title is built from the shadow and sprig helpers.
 */
#include "screens/lettering.h"

#include "engine/text.h"
#include "frame/prompts.h"

namespace quorbel {

std::string upper_case(std::string_view text) {
  std::string raised(text);
  for (char& letter : raised) {
    // Letters outside a to z, accented ones included, pass through unchanged.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return raised;
}

void draw_shadowed(canvas& c, font_id font, std::string_view text, point at,
                   const text_style& style, point shadow) {
  // The copy keeps the style's alignment and scale, so the shadow matches the text. It is drawn
  // first to lie underneath.
  text_style dark = style;
  dark.tint = colours::ink;
  c.text(font, text, at + shadow, dark);
  c.text(font, text, at, style);
}

double scale_to_fit(font_id font, std::string_view text, double width) {
  const double needed = text_width(font, text);
  // Text 200 wide in a space of 126 gets 0.63. Text that fits is not enlarged, and a width of zero
  // is not divided by.
  return needed > width ? width / needed : 1;
}

void draw_sprigs(canvas& c, point middle, double width) {
  constexpr double gap = 14;
  for (const double side : {-1, 1}) {
    // `side` both places and mirrors the sprig: for a width of 100 they stand 64 either side of
    // the middle.
    c.sprite("spr_title_sprig"_sprite, 0, middle + point{side * (width / 2 + gap), 0},
             {.xscale = side});
  }
}

void draw_menu_title(canvas& c, std::string_view title, point at) {
  constexpr font_id font = "font_title"_font;
  draw_shadowed(c, font, title, at, {.across = align::centre, .down = align::centre}, {0, 2});
  draw_sprigs(c, at, text_width(font, title));
}

void draw_menu_prompt(const world& w, canvas& c) {
  constexpr point from_corner{30, -36};
  std::string line = prompt(w, prompt_action::confirm, "SELECT");
  line.append(prompt_gap).append(prompt(w, prompt_action::back, "BACK"));
  c.text("cutscene_font_white"_font, line, point{c.view().x, c.view().bottom()} + from_corner);
}

}  // namespace quorbel
