/*
 * Turns the hero's touch on unseen tiles into tips or into the speaker's exit. The base type lets
 * act() through once; tutorial_trigger shows its text there, at once or after the portrait has
 * slid in, and speech_bubble_kill dismisses him.
 */
#include <string>
#include <utility>

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/hero_body.h"
#include "stage/tutorial_tip.h"

namespace quorbel {

// An unseen zone that acts once, at the hero's first touch.
struct tutorial_zones : object<tutorial_zones> {
  static void describe(kind<tutorial_zones>& k) {
    k.area(tile_size, tile_size).contact(&tutorial_zones::touch);
  }

  virtual void act(world& w) = 0;

  void touch(world& w, hero_body& /*hero*/) {
    // The exchange sets the flag and hands back its old value, so the first touch acts and later
    // ones find true.
    if (!std::exchange(touched, true)) act(w);
  }

  bool touched = false;
};

// Has the grandfather give a tip, in words that suit the player's device.
struct tutorial_trigger : object<tutorial_trigger, tutorial_zones> {
  static constexpr timer_id open_tutorial_dialog = 0;
  // The slide itself takes 24 frames, so the portrait rests for 3 before the bubble opens.
  static constexpr int frames_to_slide_in = 27;

  static void describe(kind<tutorial_trigger>& k) {
    k.setting("dialog_text", &tutorial_trigger::dialog_text)
        .setting("diff_platforms", &tutorial_trigger::diff_platforms)
        .setting("mobile_text", &tutorial_trigger::mobile_text)
        .setting("xbox_text", &tutorial_trigger::xbox_text)
        .setting("ps_text", &tutorial_trigger::ps_text)
        .setting("keyboard_text", &tutorial_trigger::keyboard_text)
        .setting("switch_text", &tutorial_trigger::switch_text)
        .setting("tablet_text", &tutorial_trigger::tablet_text)
        .setting("slide_in", &tutorial_trigger::slide_in);
  }

  // The settings must be filled in before this runs. The words are chosen once, so a later change
  // from keyboard to gamepad does not alter them.
  void create(world& w) override { dialog_text = text_for(globals(w)); }

  void act(world& w) override {
    if (!slide_in) return show_tip(w, dialog_text);
    // The tip waits for on_timer(), because show_tip() removes the sliding portrait and would cut
    // its arrival short.
    slide_in_granpib(w);
    timers.set(open_tutorial_dialog, frames_to_slide_in);
  }

  void on_timer(world& w, timer_id /*timer*/) override { show_tip(w, dialog_text); }

  const std::string& text_for(const game_globals& g) const {
    // Tablet words win even when diff_platforms is off, but empty ones fall through to the other
    // rules. The device texts further down are returned even if empty.
    if (g.tablet && !tablet_text.empty()) return tablet_text;
    if (!diff_platforms) return dialog_text;
    if (g.mobile) return mobile_text;
    switch (g.console_mode) {
      case platform_family::xbox_one: return xbox_text;
      case platform_family::playstation: return ps_text;
      // A player on Windows without keyboard mode gets the Xbox words.
      case platform_family::windows: return g.keyboard_mode ? keyboard_text : xbox_text;
      default: return switch_text;
    }
  }

  std::string dialog_text = "DEFAULT";
  bool diff_platforms = false;
  std::string mobile_text;
  std::string xbox_text;
  std::string ps_text;
  std::string keyboard_text;
  std::string switch_text;
  std::string tablet_text;
  bool slide_in = false;
};

// Sends him away.
struct speech_bubble_kill : object<speech_bubble_kill, tutorial_zones> {
  void act(world& w) override { dismiss_granpib(w); }
};

QUORBEL_OBJECT(tutorial_zones);
QUORBEL_OBJECT(tutorial_trigger);
QUORBEL_OBJECT(speech_bubble_kill);

}  // namespace quorbel
