/*
 * Lays out a column of five buttons from one of two row tables, chosen by the mobile flag, and
 * acts on the row that is activated. A button is tied to its row only by position, as
 * activate_item looks the row up by list_selected, so the buttons must be made in the table's
 * order. Switches are flipped in place, while help and back hand over to leave_room.
 */
#include <algorithm>
#include <array>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "screens/cursor_menu.h"
#include "screens/room_changes.h"
#include "screens/screen_cameras.h"
#include "screens/switches.h"

namespace quorbel {
namespace {

enum class row_action : std::uint8_t { toggle, help, back };

struct settings_row {
  row_action action;
  sprite_id on;
  sprite_id off;
  // Has a meaning only in a toggle row. The other rows leave it value-initialised, so check the
  // action before reading it.
  setting_switch flips;
};

constexpr settings_row timer_row{row_action::toggle, "spr_settings_timer_on_u"_sprite,
                                 "spr_settings_timer_off_u"_sprite, setting_switch::timer};
constexpr settings_row sound_row{row_action::toggle, "spr_settings_sound_on_u"_sprite,
                                 "spr_settings_sound_off_u"_sprite, setting_switch::sound};
constexpr settings_row music_row{row_action::toggle, "spr_settings_music_on_u"_sprite,
                                 "spr_settings_music_off_u"_sprite, setting_switch::music};
constexpr settings_row vibration_row{row_action::toggle, "spr_settings_vibration_on_u"_sprite,
                                     "spr_settings_vibration_off_u"_sprite,
                                     setting_switch::vibration};
constexpr settings_row help_row{row_action::help, "spr_settings_help"_sprite};
constexpr settings_row back_row{row_action::back, "spr_settings_back"_sprite};

// Both tables share this length, and neighbour takes its lower limit from it.
constexpr int row_count = 5;
using row_list = std::array<settings_row, row_count>;
constexpr row_list pad_rows = {timer_row, sound_row, music_row, vibration_row, help_row};
// Touch rows give up vibration for a back row, which keeps the count at five.
constexpr row_list touch_rows = {timer_row, sound_row, music_row, help_row, back_row};

const row_list& rows_for(const world& w) { return globals(w).mobile ? touch_rows : pad_rows; }

// Only a toggle whose switch is off takes the off picture. Help and back rows have none, so they
// must fall through to the on picture.
sprite_id picture_of(const world& w, const settings_row& row) {
  return row.action == row_action::toggle && !is_on(w, row.flips) ? row.off : row.on;
}

}  // namespace

// The settings screen. The view is centred on it.
class pq_settings : public object<pq_settings, cursor_menu> {
 public:
  static void describe(kind<pq_settings>& k) { k.depth(layers::effects); }

  void create(world& w) override {
    open_side_room(w);
    w.create<overworld_camera>(position(), depth);
    point at = position() + first_row;
    for (const settings_row& row : rows_for(w)) {
      add_button(w, picture_of(w, row), at);
      // The rows land at -92, -32, 28, 88 and 148 from the centre, inside a card whose bottom is
      // at 218.
      at.y += row_pitch;
    }
    cursor_menu::create(w);
  }

  void draw(const world& w, canvas& c) const override {
    c.panel("spr_card_dark"_sprite, 0, {x + card.x, y + card.y, card.width, card.height},
            card_border);
    draw_heading_and_prompt(w, c, "SETTINGS", position() + title);
  }

 private:
  static constexpr rect card{-244, -222, 488, 440};
  static constexpr int card_border = 32;
  static constexpr point title{0, -168};
  static constexpr point first_row{0, -92};
  static constexpr double row_pitch = 60;

  int neighbour(menu_direction way) const override {
    // The selection stops at the ends instead of wrapping: up from 0 stays at 0, and down from 4
    // stays at 4.
    if (way == menu_direction::up) return std::max(list_selected - 1, 0);
    if (way == menu_direction::down) return std::min(list_selected + 1, row_count - 1);
    return list_selected;
  }

  void activate_item(world& w, menu_button& button) override {
    const settings_row& row = rows_for(w).at(list_selected);
    pop(w, button);
    // Set for the rows that leave the room, and cleared for a toggle, which stays on this screen.
    button_pressed = row.action != row_action::toggle;
    if (row.action == row_action::toggle) {
      flip(w, row.flips);
      apply_sound_settings(w);
      // Must follow the flip, because picture_of reads the switch's present state.
      button.sprite = picture_of(w, row);
    } else if (row.action == row_action::help) {
      globals(w).start_overworld_music = true;
      leave_room(w, way_out::help);
    } else {
      go_back(w);
    }
  }

  void go_back(world& w) override { leave_room(w, way_out::back); }
};

QUORBEL_OBJECT(pq_settings);

}  // namespace quorbel
