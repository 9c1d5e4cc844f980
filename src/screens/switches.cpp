/*
 * Reads and flips the player's settings through a table that pairs each switch with its saved
 * field and the value that means on.
 */
#include "screens/switches.h"

#include <array>

#include "frame/globals.h"
#include "frame/saving.h"
#include "screens/menu_input.h"

namespace quorbel {
namespace {

struct stored_flag {
  bool saved_globals::*field;
  bool value_when_on;
};

// In the order of setting_switch.
constexpr std::array<stored_flag, 5> flags = {{
    {&saved_globals::show_timer, true},
    {&saved_globals::sound_disabled, false},
    {&saved_globals::music_disabled, false},
    {&saved_globals::vibrate, true},
    {&saved_globals::direction_hint, true},
}};

const stored_flag& flag_of(setting_switch which) {
  return flags.at(static_cast<std::size_t>(which));
}

}  // namespace

bool is_on(const world& w, setting_switch which) {
  // Two fields are stored as their opposite: sound is on while sound_disabled is false.
  return globals(w).*flag_of(which).field == flag_of(which).value_when_on;
}

void flip(world& w, setting_switch which) {
  bool& stored = globals(w).*flag_of(which).field;
  // Toggling the stored value works for both senses, so value_when_on is not needed here.
  stored = !stored;
  click(w);
  save_game(w);
}

}  // namespace quorbel
