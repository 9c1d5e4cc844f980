#pragma once

#include <string>
#include <string_view>

#include "engine/canvas.h"

// How the screens write.

namespace quorbel {

class world;

namespace colours {
inline constexpr colour ink = rgb(0x2b1b33);
inline constexpr colour gold = rgb(0xffd83d);
}  // namespace colours

std::string upper_case(std::string_view text);

// Over a dark copy of itself that lies `shadow` away.
void draw_shadowed(canvas& c, font_id font, std::string_view text, point at,
                   const text_style& style = {}, point shadow = {2, 2});

// The scale, 1 at most, at which the text is no wider than `width`.
double scale_to_fit(font_id font, std::string_view text, double width);

// One on either side of a heading that is so wide.
void draw_sprigs(canvas& c, point middle, double width);

// A menu's name, centred on `at`, between two sprigs.
void draw_menu_title(canvas& c, std::string_view title, point at);

// "SELECT" and "BACK" with their buttons, in the view's corner. Nothing on a touch screen.
void draw_menu_prompt(const world& w, canvas& c);

}  // namespace quorbel
