#pragma once

#include <string_view>

namespace quorbel {

class world;

// The grandfather's tips: a speech bubble at the top of the view that types by itself while play
// goes on. A tip is two lines at most, and stays until the next one or until he is dismissed.
void show_tip(world& w, std::string_view text);

// His portrait, arriving from the left ahead of his first tip.
void slide_in_granpib(world& w);

void dismiss_granpib(world& w);

}  // namespace quorbel
