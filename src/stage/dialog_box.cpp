/*
 * Runs a conversation from opening to close. Each step types some of the text and then reads the
 * button, which scrolls a full page, starts the next paragraph or closes the box. The
 * dialog_box_open global is up for as long as the box is in use, and the heroes are told to stand
 * when it opens. At the end the parent, if it still exists and listens, is told.
 */
#include <utility>

#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/prompts.h"
#include "frame/rumble.h"
#include "stage/conversation.h"
#include "stage/dialog_text.h"
#include "stage/hero_body.h"
#include "stage/speech.h"

namespace quorbel {

// A conversation that the player pages through. The box changes edge with each speaker.
class dialog_box : public object<dialog_box, speech> {
 public:
  void open(world& w, conversation text, const instance* parent) {
    talk_ = std::move(text);
    the_parent_ = parent;
    globals(w).dialog_box_open = true;
    for (hero_body& hero : w.all<hero_body>()) hero.stand_for_dialog();
    show_paragraph(w);
  }

  // While the button is down a new press cannot register, so the page is not yet waiting for one.
  bool waits_for_press() const { return page.page_full() && !page.scrolling() && !button_is_down_; }

  // A character every second frame, or every frame while the player holds the button.
  void step(world& w) override {
    // The age is tested before it grows: the first step gives 0 and types nothing, the second
    // gives 1 and types.
    speak(w, age_++ % 2 == 1 || button_is_down_);
    if (page.page_full() && !page.scrolling()) ++frames_waited_;
    read_confirm(w);
  }

  void draw_overlay(const world& w, canvas& c) const override {
    if (page.blank()) return;
    const rect area = box_area(w, at_top());
    c.panel("spr_dialog_box"_sprite, 0, area, box_border);

    // The box's distance from the view's left edge serves again as the gap beside the portrait.
    const point text_corner = area.corner() + point{portrait_width + area.x, 0};
    draw_lines(c, font, text_corner + shadow_offset, colours::black);
    draw_lines(c, font, text_corner, colours::white);

    // Counts 1 to 23 show the arrow, 24 to 47 hide it, 48 to 71 show it again. The last page has
    // none, as nothing follows it.
    if (frames_waited_ > 0 && !on_last_page() && frames_waited_ / arrow_blink_frames % 2 == 0) {
      c.sprite("spr_down_arrow"_sprite, 0, point{area.right(), area.bottom()} + arrow_offset);
    }
  }

 private:
  static constexpr font_id font = "font_dialog"_font;
  static constexpr int box_border = 24;
  static constexpr point shadow_offset{2, 2};
  static constexpr point arrow_offset{-32, -24};
  static constexpr int arrow_blink_frames = 24;

  static bool confirm_pressed(const world& w) {
    return w.input.pressed(key::space) ||
           w.input.pressed(globals(w).playing_index, confirm_button(w)) ||
           (globals(w).mobile && w.input.touch_began(0));
  }

  static bool confirm_held(const world& w) {
    return w.input.held(key::space) || w.input.held(globals(w).playing_index, confirm_button(w)) ||
           (globals(w).mobile && w.input.touch_held(0));
  }

  // A button that was already down when the box opened is not heeded.
  void read_confirm(world& w) {
    const bool pressed = !button_is_down_ && confirm_pressed(w);
    // Set by a fresh press and kept until the button is let go, so one long hold turns one page. A
    // button held since before the opening never sets it, and so does not hurry the text either.
    button_is_down_ = (button_is_down_ || pressed) && confirm_held(w);
    if (pressed) advance_dialog(w);
  }

  bool at_top() const { return paragraph_ % 2 == 1; }

  bool on_last_page() const {
    // Paragraphs count from 0: of three, the last has index 2, and 2 + 1 equals the size.
    return page.end_of_paragraph() && paragraph_ + 1 == split(talk_.dialog_text, '|').size();
  }

  void show_paragraph(world& w) {
    start_paragraph(w, split(talk_.dialog_text, '|').at(paragraph_),
                    speaker_named(paragraph_ % 2 == 0 ? talk_.character_1 : talk_.character_2),
                    box_area(w, at_top()).corner());
  }

  void advance_dialog(world& w) {
    // A press while text is still being typed or scrolled turns nothing; holding the button only
    // speeds the typing.
    if (!page.page_full() || page.scrolling()) return;
    frames_waited_ = 0;
    if (on_last_page()) {
      close(w);
    } else if (page.end_of_paragraph()) {
      voice.end_paragraph(who);
      ++paragraph_;
      show_paragraph(w);
    } else {
      page.start_scroll();
    }
  }

  void close(world& w) {
    // Lowered before the listener is called: if it opens another conversation at once, the flag
    // that this raises must stay up.
    globals(w).dialog_box_open = false;
    stop_rumble(w);
    w.remove(*this);
    // The cast gives null for a parent that is no dialog_listener, and then nobody is told.
    if (auto* listener = dynamic_cast<dialog_listener*>(w.get(the_parent_))) {
      listener->dialog_closed(w);
    }
  }

  conversation talk_;
  handle<instance> the_parent_;
  std::size_t paragraph_ = 0;
  int age_ = 0;
  int frames_waited_ = 0;  // with a full page
  bool button_is_down_ = false;
};

void open_dialog(world& w, conversation talk, const instance* the_parent) {
  w.create<dialog_box>({}, layers::front_top).open(w, std::move(talk), the_parent);
}

bool dialog_waits_for_press(const world& w) {
  const auto* box = w.first<dialog_box>();
  return box != nullptr && box->waits_for_press();
}

QUORBEL_OBJECT(dialog_box);

}  // namespace quorbel
