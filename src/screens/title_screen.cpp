/*
 * Runs the title from its first frame to the change of room. create sets the scene and three
 * timers; once the ready timer has set can_start_, step accepts a start from a pad, the Enter key
 * or a touch. start_from_title then sets go_, which shuts step off, and the way out goes on by
 * timers alone: cover_timer wipes the view and leave_timer calls leave. On an Xbox the pads are
 * read by sign_in_, whose picker also holds step back while it is open.
 */
#include <string>
#include <utility>

#include "engine/kind.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/prompts.h"
#include "frame/sounds.h"
#include "platform/platform.h"
#include "screens/room_changes.h"
#include "screens/screen_cameras.h"
#include "screens/title_decor.h"
#include "screens/xbox_sign_in.h"
#include "stage/sea_light_fade.h"
#include "stage/transitions.h"

namespace quorbel {

// Shows the logo and waits for a start: to the intro the first time, to the landing ever after.
class title_screen : public object<title_screen> {
 public:
  static void describe(kind<title_screen>& k) { k.depth(front); }

  void create(world& w) override {
    globals(w).game_paused = false;
    // Cleared at each visit, so sign_in_ has to bind a user before it can report a start.
    accounts(w).xbox_can_start = false;

    const point middle{w.room().width / 2.0, w.room().height / 2.0};
    w.create<sea_light_fade>({}, depth);
    w.create<title_camera>(middle + camera_offset, depth);
    // Kept for draw, which places the prompt by it: a logo 200 high puts the text 200 - 124 + 30 =
    // 106 below the view's centre.
    logo_height_ = w.create<logo>(middle + logo_offset, front).height();

    w.audio.stop_all();
    if (!globals(w).music_disabled) w.audio.play("snd_pq_title"_sound);
    room_transitions(w).transition_in(w);

    timers.set(ready_timer, ready_frames);
    timers.set(blink_timer, blink_frames);
    timers.set(bird_timer, bird_frames);
  }

  void on_answer(world& w, const answer& news) override {
    if (const auto* choice = news.as<account_picked>()) sign_in_.hear(w, *choice);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case ready_timer: can_start_ = true; break;
      case blink_timer:
        // Blinks every 12 frames until a user is bound, and then stays lit.
        flash_on_ = !flash_on_ || accounts(w).xbox_can_start;
        timers.set(blink_timer, blink_frames);
        break;
      case bird_timer:
        // One chance in 16 every 24 frames makes about one bird in 384 frames.
        if (w.whimsy.one_in(bird_chance)) send_bird(w);
        timers.set(bird_timer, bird_frames);
        break;
      case cover_timer:
        room_transitions(w).spin_transition_out(w);
        timers.set(leave_timer, leave_frames);
        break;
      default: leave(w);
    }
  }

  void step(world& w) override {
    if (go_ || sign_in_.picker_open()) return;
    // pad_starts comes first and runs even before can_start_ is set, because it also chooses the
    // playing pad or binds a user.
    if (pad_starts(w) || w.input.pressed(key::enter) || touch_starts(w)) start_from_title(w);
    // A start in this same frame has cleared can_start_, so it wins over a quit.
    if (can_start_ && asks_to_quit(w)) w.request_quit();
  }

  void draw(const world& w, canvas& c) const override {
    sign_in_.draw(w, c);
    // False again after a start, which takes the prompts away while the bound user stays on show.
    if (!can_start_) return;
    const rect& view = c.view();
    if (globals(w).console_mode == platform_family::windows) {
      c.text("cutscene_font_white"_font, prompt(w, prompt_action::back, "EXIT"),
             view.corner() + quit_label_at);
    }
    if (!flash_on_) return;
    const point at = view.centre() + point{0, logo_height_ - logo_above_middle + prompt_gap_below};
    c.text(prompt_font, start_prompt(w), at, {.across = align::centre});
    if (accounts(w).xbox_can_start) {
      c.text(prompt_font, prompt(w, prompt_action::settings, "CHANGE USER"), at + second_prompt,
             {.across = align::centre});
    }
  }

 private:
  enum : timer_id { ready_timer, blink_timer, bird_timer, leave_timer, cover_timer };

  static constexpr int front = -5;
  static constexpr point camera_offset{0, -24};
  static constexpr point logo_offset{-147, -156};
  static constexpr point quit_label_at{16, 16};
  static constexpr double logo_above_middle = 124;
  static constexpr double prompt_gap_below = 30;
  static constexpr point second_prompt{0, 34};
  static constexpr font_id prompt_font = "cutscene_font_black"_font;
  static constexpr int ready_frames = 30;
  static constexpr int blink_frames = 12;
  static constexpr int bird_frames = 24;
  static constexpr int bird_chance = 16;
  static constexpr int cover_frames = 6;
  // Counted from the cover, so the room changes 6 + 132 = 138 frames after the start.
  static constexpr int leave_frames = 132;
  static constexpr double untouchable_top = 64;

  static std::string start_prompt(const world& w) {
    if (globals(w).mobile) return "TOUCH TO START";
    if (accounts(w).xbox_can_start) return prompt(w, prompt_action::confirm, "START GAME");
    const std::string button(glyph_for(w, prompt_action::confirm));
    if (button.empty()) return "PRESS ANY BUTTON";
    // A button named A gives "PRESS A TO START", but "PRESS A" on an Xbox One, where the first
    // press settles the user.
    const bool user_comes_first = globals(w).console_mode == platform_family::xbox_one;
    return "PRESS " + button + (user_comes_first ? "" : " TO START");
  }

  // The pad that confirms becomes the playing pad, even if it is too early to start.
  bool pad_starts(world& w) {
    if (xbox_services* xbox = devices(w).xbox()) return sign_in_.step(w, *xbox);
    for (int pad = 0; pad < max_pads; ++pad) {
      // The lowest-numbered pad wins when two let go in one frame.
      if (!w.input.connected(pad) || !w.input.released(pad, confirm_button(w))) continue;
      globals(w).playing_index = pad;
      return true;
    }
    return false;
  }

  static bool touch_starts(const world& w) {
    return globals(w).mobile && w.input.touch_began(0) &&
           w.input.touch_position(0).y > untouchable_top;
  }

  static bool asks_to_quit(const world& w) {
    const game_globals& g = globals(w);
    // On other platforms, or with the keyboard in use, the pad's back button does not quit.
    const bool desktop_pad = g.console_mode == platform_family::windows && !g.keyboard_mode;
    return w.input.pressed(key::escape) ||
           (desktop_pad && w.input.released(g.playing_index, back_button(w)));
  }

  void start_from_title(world& w) {
    // Turns away a start that comes too early, and a second one.
    if (!std::exchange(can_start_, false)) return;
    go_ = true;
    w.audio.stop_all();
    play_sound(w, "snd_pop"_sound);
    timers.set(cover_timer, cover_frames);
  }

  static void leave(world& w) {
    game_globals& g = globals(w);
    raise_highest_level(w);
    // exchange returns the old value and marks the tutorial complete in one step, so the next
    // departure goes to the landing.
    if (!std::exchange(g.tutorial_complete, true)) return w.go_to_room("CutscenePQIntro");
    g.start_overworld_music = true;
    w.go_to_room("PQLanding");
  }

  static void send_bird(world& w) {
    const game_globals& g = globals(w);
    // On a screen 540 high this is 40 to 470 below its top.
    const double height = w.whimsy.between(40, g.screen_height - 70);
    w.create<title_bird>({g.screen().right(), g.cameray + height}, layers::effects);
  }

  xbox_sign_in sign_in_;
  double logo_height_ = 0;
  bool can_start_ = false;
  bool go_ = false;
  bool flash_on_ = false;
};
QUORBEL_OBJECT(title_screen);

}  // namespace quorbel
