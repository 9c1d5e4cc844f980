#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input.h"

// In the sprite fonts some punctuation marks draw buttons and keys. This is where a screen learns
// which mark stands for an action on the player's device.

namespace quorbel {

class world;

enum class prompt_action : std::uint8_t {
  confirm,
  back,
  costumes,     // face button 3 or P: also the world map's possum mode
  settings,     // face button 4 or T: also the world map's timer, and a change of user
  leaderboard,  // Windows and the Switch have one
};

// Between two prompts on one line.
inline constexpr std::string_view prompt_gap = "    ";

// Empty where there is none: on phones and on unknown systems.
std::string_view glyph_for(const world& w, prompt_action action);

// As glyph_for, but an unknown system without touch is shown the Switch's button.
std::string_view glyph_or_fallback(const world& w, prompt_action action);

// The glyph, a space and the words: "{ START". Empty where there is no glyph.
std::string prompt(const world& w, prompt_action action, std::string_view words);

// As prompt, with the glyph of glyph_or_fallback.
std::string prompt_or_fallback(const world& w, prompt_action action, std::string_view words);

// The Switch has these two the other way round.
pad_button confirm_button(const world& w);
pad_button back_button(const world& w);

}  // namespace quorbel
