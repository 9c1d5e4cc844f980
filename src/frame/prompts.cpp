/*
 * Chooses a row of glyphs by the console mode, and on Windows by the keyboard mode too, then takes
 * the action's place in that row. Nothing is remembered between calls, so a change of mode shows
 * as soon as a prompt is built again. The confirm and back buttons depend on the console mode
 * alone.
 */
#include "frame/prompts.h"

#include <array>

#include "frame/globals.h"

namespace quorbel {
namespace {

using glyph_row = std::array<std::string_view, 5>;  // in the order of prompt_action

// The empty last mark makes prompt return nothing at all for the leaderboard, words included.
constexpr glyph_row xbox_glyphs = {"{", "[", "]", "}", ""};
constexpr glyph_row windows_pad_glyphs = {"{", "[", "]", "}", ">"};
constexpr glyph_row keyboard_glyphs = {"$", "#", "^", "+", "|"};
constexpr glyph_row playstation_glyphs = {"`", "-", "~", "=", ""};
constexpr glyph_row switch_glyphs = {"(", ")", "*", "&", "<"};
constexpr glyph_row no_glyphs = {};

const glyph_row& glyphs_of(const game_globals& g) {
  switch (g.console_mode) {
    case platform_family::xbox_one: return xbox_glyphs;
    case platform_family::playstation: return playstation_glyphs;
    case platform_family::nintendo_switch: return switch_glyphs;
    case platform_family::windows: return g.keyboard_mode ? keyboard_glyphs : windows_pad_glyphs;
    case platform_family::other: break;
  }
  return no_glyphs;
}

bool buttons_swapped(const world& w) {
  return globals(w).console_mode == platform_family::nintendo_switch;
}

}  // namespace

std::string_view glyph_for(const world& w, prompt_action action) {
  // The enumerator is the index: settings is 3, which is "}" on the Xbox and "+" on the keyboard.
  // A new action needs an entry in each row.
  return glyphs_of(globals(w)).at(static_cast<std::size_t>(action));
}

std::string_view glyph_or_fallback(const world& w, prompt_action action) {
  const game_globals& g = globals(w);
  // Phones are left out here, so they keep the empty glyph.
  const bool unknown = g.console_mode == platform_family::other && !g.mobile;
  return unknown ? switch_glyphs.at(static_cast<std::size_t>(action)) : glyph_for(w, action);
}

std::string prompt(const world& w, prompt_action action, std::string_view words) {
  const std::string_view glyph = glyph_for(w, action);
  return glyph.empty() ? std::string() : std::string(glyph).append(" ").append(words);
}

std::string prompt_or_fallback(const world& w, prompt_action action, std::string_view words) {
  return std::string(glyph_or_fallback(w, action)).append(" ").append(words);
}

pad_button confirm_button(const world& w) {
  return buttons_swapped(w) ? pad_button::face2 : pad_button::face1;
}

pad_button back_button(const world& w) {
  return buttons_swapped(w) ? pad_button::face1 : pad_button::face2;
}

}  // namespace quorbel
