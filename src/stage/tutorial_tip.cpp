/*
 * Shows a tip in a speech bubble and moves the speaker's portrait in and out around it. The
 * portrait belongs to granpib_slide while it moves and to the tip while he speaks, and both use
 * portrait_place(), so that the change from one to the other does not shift it. show_tip() and
 * dismiss_granpib() each remove one object before they make the next.
 */
#include "stage/tutorial_tip.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "stage/dialog_text.h"
#include "stage/speech.h"

namespace quorbel {
namespace {

constexpr int slide_frames = 24;

point portrait_place(const world& w) {
  const double inset = dialog_margin(globals(w).screen_width) / 2.0;
  return {inset, inset + 32};
}

}  // namespace

struct tutorial_tip : object<tutorial_tip, speech> {
  static constexpr double bubble_indent = 112;
  static constexpr int bubble_border = 24;

  void open(world& w, std::string_view text) {
    start_paragraph(w, text, speaker_named("granpib"), portrait_place(w));
  }

  // The overlay is drawn over transitions, so he must leave before a restart covers the view.
  void step(world& w) override {
    // Dismissing removes this tip, so the return keeps it from speaking on in the same step.
    if (globals(w).gameover) return dismiss_granpib(w);
    speak(w, true);
  }

  void draw_overlay(const world& w, canvas& c) const override {
    const rect area = box_area(w, true);
    const rect bubble{area.x + bubble_indent, area.y, area.width - bubble_indent, area.height};
    c.panel("spr_speech_bubble"_sprite, 0, bubble, bubble_border);
    c.sprite("spr_speech_bubble_tail"_sprite, 0, bubble.corner());
    // The box's left edge serves a second time as the text's inset in the bubble: with area.x at
    // 20 the bubble starts at 132 and the text at 152.
    draw_lines(c, "tutorial_font"_font, bubble.corner() + point{area.x, 0}, colours::white);
  }
};

// His portrait on its way in or out, on the overlay.
struct granpib_slide : object<granpib_slide> {
  static constexpr timer_id out_of_sight = 0;
  static constexpr double off_left = -110;
  static constexpr double off_top = -126;

  static void describe(kind<granpib_slide>& k) { k.sprite("spr_portrait_granpib"_sprite); }

  void on_timer(world& w, timer_id /*timer*/) override { w.remove(*this); }
  // Left empty because draw_overlay() already draws the portrait.
  void draw(const world& /*w*/, canvas& /*c*/) const override {}
  void draw_overlay(const world& /*w*/, canvas& c) const override { draw_self(c); }
};

void show_tip(world& w, std::string_view text) {
  // Clears the portrait that slid in, since nothing else takes it away once it has arrived, and
  // then any earlier tip, so that one bubble shows at a time.
  w.remove_all<granpib_slide>();
  w.remove_all<tutorial_tip>();
  w.create<tutorial_tip>({}, layers::front_top).open(w, text);
}

void slide_in_granpib(world& w) {
  const point rest = portrait_place(w);
  const auto& face = w.create<granpib_slide>({granpib_slide::off_left, rest.y}, layers::effects);
  w.tweens.move_to(face, rest, slide_frames, curve::back_out);
}

void dismiss_granpib(world& w) {
  // With no tip open there is no portrait to send off, so a repeated call does nothing.
  if (!w.exists<tutorial_tip>()) return;
  w.remove_all<tutorial_tip>();
  auto& face = w.create<granpib_slide>(portrait_place(w), layers::effects);
  w.tweens.move_to(face, {face.x, granpib_slide::off_top}, slide_frames, curve::quad_in);
  // The timer lasts as long as the move, so the portrait goes once it is above the view.
  face.timers.set(granpib_slide::out_of_sight, slide_frames);
}

QUORBEL_OBJECT(tutorial_tip);
QUORBEL_OBJECT(granpib_slide);

}  // namespace quorbel
