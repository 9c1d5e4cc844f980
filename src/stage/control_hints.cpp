/*
 * Draws the two reminders of the controls and decides when each may be seen. The keyboard hint
 * waits out a timer and sits in the world's view; the touch pad is drawn in the overlay, at a
 * place and with a picture that show picks from the globals.
 */
#include "stage/control_hints.h"

#include <array>

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr timer_id patience = 0;
constexpr int patience_frames = 60;
constexpr double hint_inset = 16;

struct pad_form {
  double above_bottom;
  std::array<sprite_id, 3> left_neither_right;
};

constexpr pad_form phone_pad{178,
                             {"spr_direction_hint_left_big"_sprite, "spr_direction_hint_big"_sprite,
                              "spr_direction_hint_right_big"_sprite}};
constexpr pad_form tablet_pad{116,
                              {"spr_direction_hint_left"_sprite, "spr_direction_hint"_sprite,
                               "spr_direction_hint_right"_sprite}};

}  // namespace

void keyboard_hint::describe(kind<keyboard_hint>& k) { k.sprite("spr_keyboard_hint"_sprite); }

void keyboard_hint::create(world& /*w*/) { timers.set(patience, patience_frames); }

void keyboard_hint::draw(const world& w, canvas& c) const {
  if (timers.running(patience) || !globals(w).keyboard_mode) return;
  c.sprite(sprite, frame,
           {c.view().right() - hint_inset - width(), c.view().bottom() - hint_inset - height()});
}

void direction_hint_pad::show(const world& w, int pressed) {
  const game_globals& g = globals(w);
  const pad_form& form = g.tablet ? tablet_pad : phone_pad;
  // On a screen 720 high the phone pad lies at 720 - 178 = 542, the tablet pad at 604.
  place({g.custom_direction_hint_pos, g.screen_height - form.above_bottom});
  // The sign is -1, 0 or 1, so adding one gives the index 0, 1 or 2 of left, neither and right.
  sprite = form.left_neither_right.at(sign(pressed) + 1);
}

void direction_hint_pad::draw_overlay(const world& w, canvas& c) const {
  const game_globals& g = globals(w);
  const bool in_play = !hide && !g.dialog_box_open && !g.gameover && !g.game_paused;
  if (g.mobile && g.direction_hint && in_play) draw_self(c);
}

QUORBEL_OBJECT(keyboard_hint);
QUORBEL_OBJECT(direction_hint_pad);

}  // namespace quorbel
