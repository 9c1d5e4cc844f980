/*
 * Shows the pause panel, six buttons on a backdrop, and carries out the one chosen. The backdrop
 * drops in a pause_menu_inner, which gives cursor_menu its layout, neighbours and actions. A
 * switch on the bottom row locks the buttons for a moment and then shows its new state; the top
 * row leads out of the menu. The music is turned down as the inner panel is made, so the ways back
 * to the stage apply the sound settings again. A second backdrop reuses the inner panel when the
 * system pauses the game.
 */
#include <array>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "screens/adjust_controls.h"
#include "screens/cursor_menu.h"
#include "screens/room_changes.h"
#include "screens/switches.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

// Two rows of three. On a touch screen the direction pad's switch stands in for the rumble's.
enum pause_item : std::uint8_t { home, restart, resume, rumble, sound, music, item_count };
constexpr int row_length = 3;

// Where each item leads: left, right, up and down.
constexpr std::array<std::array<pause_item, 4>, item_count> neighbours = {{
    {home, restart, home, rumble},
    {home, resume, restart, rumble},
    {restart, resume, resume, music},
    {rumble, sound, home, rumble},
    {rumble, music, restart, sound},
    {sound, music, resume, music},
}};

// The top row leaves out off and flips, so off tests false there and resting_picture never looks
// at flips.
struct button_art {
  sprite_id on;
  sprite_id down;
  sprite_id off;
  setting_switch flips;  // the bottom row only
};

constexpr std::array<button_art, item_count> buttons_art = {{
    {"spr_home_button"_sprite, "spr_home_button_down"_sprite},
    {"spr_restart_button"_sprite, "spr_restart_button_down"_sprite},
    {"spr_resume_button"_sprite, "spr_resume_button_down"_sprite},
    {"spr_rumble_button_on"_sprite, "spr_rumble_button_down"_sprite, "spr_rumble_button_off"_sprite,
     setting_switch::vibration},
    {"spr_sound_button_on"_sprite, "spr_sound_button_down"_sprite, "spr_sound_button_off"_sprite,
     setting_switch::sound},
    {"spr_music_button_on"_sprite, "spr_music_button_down"_sprite, "spr_music_button_off"_sprite,
     setting_switch::music},
}};
constexpr button_art controls_art{"spr_control_button_on"_sprite, "spr_control_button_down"_sprite,
                                  "spr_control_button_off"_sprite, setting_switch::direction_pad};

const button_art& art_of(const world& w, int item) {
  return item == rumble && globals(w).mobile ? controls_art : buttons_art.at(item);
}

sprite_id resting_picture(const world& w, int item) {
  const button_art& art = art_of(w, item);
  return art.off && !is_on(w, art.flips) ? art.off : art.on;
}

// The sound as the settings say, with any music turned down.
void hush_music(world& w) {
  constexpr double paused_gain = 0.3;
  apply_sound_settings(w);
  // The lowered gain would otherwise be given to music that the player has switched off.
  if (globals(w).music_disabled) return;
  for (const sound_info& each : all_sounds()) {
    if (each.kind == sound_kind::music) w.audio.set_gain(sound_named(each.name), paused_gain);
  }
}

}  // namespace

// The backdrop. The stage controller makes it and removes it.
struct pause_menu : object<pause_menu, modal_panel> {
  void create(world& w) override;
};

class pause_menu_inner : public object<pause_menu_inner, cursor_menu> {
 public:
  static constexpr panel_drop drop{.depth = -1};

  void create(world& w) override {
    // Added in the order of pause_item, because list_buttons is later indexed by item.
    for (int item = 0; item < item_count; ++item) {
      add_button(w, resting_picture(w, item), place_of(w, item));
    }
    if (globals(w).mobile) handle_ = w.create<adjust_controls>({}, depth - 1);
    list_selected = resume;
    cursor_menu::create(w);
    hush_music(w);
  }

  void on_timer(world& w, timer_id timer) override {
    // Set by activate_item when a switch is flipped. The pressed picture gives way to the resting
    // one, which is read from the settings and so shows the new state.
    if (timer != end_toggle) return cursor_menu::on_timer(w, timer);
    button_pressed = false;
    for (int item = rumble; item < item_count; ++item) {
      w.get(list_buttons[item])->sprite = resting_picture(w, item);
    }
    hush_music(w);
  }

  void end_step(world& w) override {
    // The buttons are objects of their own, so they are placed anew in each step to travel with
    // the panel.
    for (int item = 0; item < item_count; ++item) {
      w.get(list_buttons[item])->place(place_of(w, item));
    }
  }

  void on_removed(world& w) override {
    cursor_menu::on_removed(w);
    w.remove(handle_);
  }

  void draw(const world& w, canvas& c) const override {
    draw_heading_and_prompt(w, c, "PAUSED", place_of(w, restart) - point{0, title_above_buttons});
  }

 private:
  enum : timer_id { end_toggle };

  static constexpr int toggle_frames = 12;
  static constexpr double rise_above_view = 250;
  static constexpr point pitch{136, 126};
  static constexpr double title_above_buttons = 96;
  static constexpr double top_row = 20;
  static constexpr double top_row_above_handle = -56;

  // Item 5, music, is in column 5 % 3 - 1 = 1 and row 5 / 3 = 1: 136 to the right of the panel's
  // position and 20 + 126 = 146 below it, or -56 + 126 = 70 below on a phone or tablet.
  point place_of(const world& w, int item) const {
    const int column = item % row_length - 1;
    const int row = item / row_length;
    const double top = globals(w).mobile ? top_row_above_handle : top_row;
    return position() + point{column * pitch.x, top + row * pitch.y};
  }

  // Rows of the table follow pause_item and columns follow menu_direction. An item that is its own
  // neighbour stays selected, as home does for left.
  int neighbour(menu_direction way) const override {
    return neighbours.at(list_selected).at(static_cast<std::size_t>(way));
  }

  void activate_item(world& w, menu_button& button) override {
    button_pressed = true;
    button.sprite = art_of(w, list_selected).down;
    if (list_selected == home) {
      globals(w).start_overworld_music = true;
      leave_room(w, way_out::home);
    } else if (list_selected == restart) {
      leave_room(w, way_out::restart);
    } else if (list_selected == resume) {
      click(w);
      go_back(w);
    } else {
      flip(w, art_of(w, list_selected).flips);
      timers.set(end_toggle, toggle_frames);
    }
  }

  void go_back(world& w) override {
    // Needs a pause_menu and a stage_logic in the room. The stage resumes after
    // modal_panel::leave_frames, not at once.
    w.first<pause_menu>()->leave(w, rise_above_view);
    w.first<stage_logic>()->resume_in(modal_panel::leave_frames);
    apply_sound_settings(w);
  }

  handle<adjust_controls> handle_;
};

void pause_menu::create(world& w) {
  modal_panel::create(w);
  drop_in<pause_menu_inner>(w, pause_menu_inner::drop);
}

// The pause panel, for a port that wants one shown for as long as the system pauses the game. The
// system has the player's input meanwhile.
struct os_pause_overlay : object<os_pause_overlay, modal_panel> {
  void create(world& w) override {
    modal_panel::create(w);
    // Marked as pressed from the start, as activate_item does while a choice is under way.
    drop_in<pause_menu_inner>(w).button_pressed = true;
  }

  void step(world& w) override {
    if (globals(w).os_paused) return;
    // Lifts the lowered music that came with the inner panel.
    apply_sound_settings(w);
    w.remove(*this);
  }
};

QUORBEL_OBJECT(os_pause_overlay);
QUORBEL_OBJECT(pause_menu);
QUORBEL_OBJECT(pause_menu_inner);

}  // namespace quorbel
