/*
 * Carries a cutscene from its opening bars to the next room on a chain of timers. Three start at
 * creation, for the bars, the skip lock and the titles; the others are set only when something
 * calls for them. A player who skips and a script that ends its scene both arrive at
 * finish_cutscene, whose timer closes the bars and then sets the one that changes the room.
 */
#include "story/cutscene_logic.h"

#include <utility>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/prompts.h"
#include "frame/sounds.h"
#include "screens/menu_input.h"
#include "story/cutscene_camera.h"
#include "story/cutscene_titles.h"

namespace quorbel {
namespace {

enum : timer_id { unlock_timer, arm_timer, open_timer, titles_timer, leave_timer, close_timer };

constexpr int director_depth = -4;
constexpr int open_at = 18;
constexpr int unlock_at = 24;
constexpr int titles_at = 54;
constexpr int arm_frames = 6;
constexpr int frames_to_close = 12;
constexpr int frames_to_leave = 42;
constexpr int bar_frames = 24;
constexpr double bar_travel = 0.309;  // of the view's height
constexpr point prompt_at{42, -60};   // from the view's bottom-left corner

bool skip_pressed(const world& w) {
  return confirm_pressed(w) || (globals(w).mobile && w.input.touch_press());
}

}  // namespace

void cutscene_logic::describe(kind<cutscene_logic>& k) { k.depth(director_depth); }

void cutscene_logic::create(world& w) {
  w.create<cutscene_camera>({w.room().width / 2.0, w.room().height / 2.0}, layers::instances);
  const rect view = globals(w).screen();
  top_letterbox_ = w.create<letterbox>({view.x, view.y - letterbox::overhang}, layers::front_top);
  bottom_letterbox_ = w.create<letterbox>({view.x, view.centre().y}, layers::front_top);
  timers.set(open_timer, open_at);
  timers.set(unlock_timer, unlock_at);
  timers.set(titles_timer, titles_at);
}

void cutscene_logic::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case unlock_timer: skip_ = skip::ready; break;
    case arm_timer: skip_ = skip::prompting; break;
    case open_timer: move_bars(w, 1, curve::back_out); break;
    case titles_timer: show_world_titles(w, w.get(bottom_letterbox_)->y); break;
    case close_timer:
      move_bars(w, -1, curve::quad_in);
      for (const cutscene_titles& card : w.all<cutscene_titles>()) card.slide_out(w);
      // The bars take 24 of these 42 frames, which leaves 18 before the room changes.
      timers.set(leave_timer, frames_to_leave);
      break;
    default: w.go_to_room(w.room().name == "CutscenePQIntro" ? "Tutorial" : "PQLanding");
  }
}

void cutscene_logic::move_bars(world& w, int apart, curve shape) const {
  const auto move = [&](const letterbox& bar, int way) {
    // Travel counts from where the bar is now, so closing undoes the opening only once that has
    // come to rest. It runs from frame 18 to 42; a skip unlocked at 24 and prompted at 30 closes
    // 12 frames later, at 42 at the earliest.
    const double travel = way * bar_travel * globals(w).screen_height;
    w.tweens.start(bar, property::y, bar.y, bar.y + travel, bar_frames, shape);
  };
  move(*w.get(top_letterbox_), -apart);
  move(*w.get(bottom_letterbox_), apart);
}

void cutscene_logic::step(world& w) {
  if (skip_pressed(w)) press_cutscene_skip(w);
}

void cutscene_logic::press_cutscene_skip(world& w) {
  // Presses while locked or arming fall through and do nothing, so a double tap within 6 frames
  // brings up the prompt without skipping.
  if (skip_ == skip::ready) {
    skip_ = skip::arming;
    timers.set(arm_timer, arm_frames);
  } else if (skip_ == skip::prompting) {
    skip_ = skip::done;
    play_sound(w, "snd_pop"_sound);
    finish_cutscene();
  }
}

void cutscene_logic::finish_cutscene() {
  // The exchange gives the old value, so a second call cannot set the timer again and put off the
  // closing.
  if (!std::exchange(finished_, true)) timers.set(close_timer, frames_to_close);
}

void cutscene_logic::draw(const world& w, canvas& c) const {
  if (skip_ != skip::prompting) return;
  c.text("cutscene_font_white"_font,
         globals(w).mobile ? "TAP TO SKIP" : prompt(w, prompt_action::confirm, "SKIP"),
         point{c.view().x, c.view().bottom()} + prompt_at);
}

void end_scene(world& w) {
  for (cutscene_logic& director : w.all<cutscene_logic>()) director.finish_cutscene();
  w.audio.stop_all();
}

bool take_off_stage(world& w, instance* actor, double margin) {
  if (actor == nullptr || actor->x <= globals(w).screen().right() + margin) return false;
  // Reached once per actor, so a script can call this repeatedly and take true as the moment of
  // leaving.
  w.remove(*actor);
  return true;
}

QUORBEL_OBJECT(cutscene_logic);

}  // namespace quorbel
