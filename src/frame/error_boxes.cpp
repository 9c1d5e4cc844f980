#include "frame/error_boxes.h"

#include "frame/accounts.h"
#include "frame/global_controller.h"
#include "frame/globals.h"
#include "frame/modal_panel.h"
#include "frame/prompts.h"
#include "frame/rumble.h"
#include "frame/sounds.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

// What the panels share. A press wakes the game at once, and the box goes a moment later.
struct error_inner : object<error_inner, modal_inner> {
  enum : timer_id { close };
  static constexpr int close_frames = 6;

  handle<modal_panel> backdrop;  // set for a box that closes, and does not just end with its room

  static void describe(kind<error_inner>& k) { k.sprite("spr_error_panel"_sprite); }

  void create(world& w) override {
    modal_inner::create(w);
    stop_rumble(w);
  }

  void on_timer(world& w, timer_id timer) override {
    modal_inner::on_timer(w, timer);
    if (timer == close) w.remove(backdrop);
  }

  void accept_press(world& w) {
    button_pressed = true;
    play_sound(w, "snd_ui_click"_sound);
    timers.set(close, close_frames);
    the_global_controller(w).dismiss_error_overlay(w);
  }

  void draw_box(canvas& c, std::string_view title, std::string_view prompt) const {
    constexpr text_style centred{.across = align::centre};
    draw_self(c);
    c.text("font_dialog"_font, title, {x, y + 32},
           {.across = align::centre, .tint = colours::black});
    c.text("font_dialog"_font, title, {x, y + 30}, centred);
    c.text("cutscene_font_white"_font, prompt, {x, y + 64}, centred);
  }
};

struct user_error_inner : object<user_error_inner, error_inner> {
  void create(world& w) override {
    error_inner::create(w);
    w.audio.stop_all();
  }

  void step(world& w) override {
    if (!takes_input() || !w.input.pressed(globals(w).playing_index, pad_button::face1)) return;
    w.audio.stop_all();
    accept_press(w);
  }

  void on_timer(world& w, timer_id timer) override {
    error_inner::on_timer(w, timer);
    if (timer == close) w.go_to_room("Title");
  }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_box(c, "USER SIGNED OUT", "PRESS { TO RETURN TO TITLE SCREEN");
  }
};

struct user_error : object<user_error, modal_panel> {
  void create(world& w) override {
    modal_panel::create(w);
    drop_in<user_error_inner>(w);
  }
};

struct controller_error_inner : object<controller_error_inner, error_inner> {
  void create(world& w) override {
    error_inner::create(w);
    w.audio.set_muted(true);
  }

  // Any pad of the signed-in user may take over.
  void step(world& w) override {
    if (!takes_input()) return;
    for (int pad = max_pads - 1; pad >= 0; --pad) {
      if (w.input.connected(pad) && w.input.released(pad, pad_button::face1) &&
          devices(w).xbox()->user_of_pad(pad) == accounts(w).active_user) {
        globals(w).playing_index = pad;
        accept_press(w);
        return;
      }
    }
  }

  void on_removed(world& w) override { w.audio.set_muted(false); }
  void room_ended(world& w) override { w.audio.set_muted(false); }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_box(c, "CONTROLLER DISCONNECTED", "PRESS { TO RESUME");
  }
};

struct controller_error_box : object<controller_error_box, modal_panel> {
  void create(world& w) override {
    modal_panel::create(w);
    drop_in<controller_error_inner>(w, {.depth = -9}).backdrop = *this;
  }
};

// Bad news of the saved game. The game itself only logs that: these boxes are for a port whose
// maker demands them.
struct save_notice_inner : object<save_notice_inner, error_inner> {
  void step(world& w) override {
    const bool confirmed = w.input.pressed(key::enter) || w.input.touch_press() ||
                           w.input.pressed(globals(w).playing_index, confirm_button(w));
    if (takes_input() && confirmed) accept_press(w);
  }

  void draw_notice(const world& w, canvas& c, std::string_view title) const {
    const std::string button(glyph_or_fallback(w, prompt_action::confirm));
    draw_box(c, title, globals(w).mobile ? "TAP TO CONTINUE" : "PRESS " + button + " TO CONTINUE");
  }
};

struct save_corrupt_inner : object<save_corrupt_inner, save_notice_inner> {
  void draw(const world& w, canvas& c) const override { draw_notice(w, c, "SAVE DATA IS CORRUPT"); }
};

struct save_corrupt : object<save_corrupt, modal_panel> {
  void create(world& w) override {
    modal_panel::create(w);
    drop_in<save_corrupt_inner>(w).backdrop = *this;
  }
};

struct save_full_inner : object<save_full_inner, save_notice_inner> {
  void draw(const world& w, canvas& c) const override {
    draw_notice(w, c, "NOT ENOUGH SPACE TO SAVE");
  }
};

struct save_full : object<save_full, modal_panel> {
  void create(world& w) override {
    modal_panel::create(w);
    drop_in<save_full_inner>(w).backdrop = *this;
  }
};

QUORBEL_OBJECT(error_inner);
QUORBEL_OBJECT(user_error_inner);
QUORBEL_OBJECT(user_error);
QUORBEL_OBJECT(controller_error_inner);
QUORBEL_OBJECT(controller_error_box);
QUORBEL_OBJECT(save_notice_inner);
QUORBEL_OBJECT(save_corrupt_inner);
QUORBEL_OBJECT(save_corrupt);
QUORBEL_OBJECT(save_full_inner);
QUORBEL_OBJECT(save_full);

}  // namespace

void show_user_error(world& w) {
  w.create<user_error>(globals(w).screen().corner(), modal_panel::usual_depth);
}

void show_controller_error(world& w) {
  w.create<controller_error_box>(globals(w).screen().corner(), modal_panel::usual_depth);
}

}  // namespace quorbel
