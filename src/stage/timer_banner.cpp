/*
 * Draws the stage's time, asking stage_logic for it afresh at each draw, and shows nothing without
 * that object or with the timer switched off.
 */
#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "stage/stage_logic.h"

namespace quorbel {

// The running time, on a ribbon that reaches in from the view's left edge.
struct timer_banner : object<timer_banner> {
  static constexpr font_id font = "cutscene_font_mono"_font;
  static constexpr point text_corner{32, 9};
  static constexpr double top = 10;
  static constexpr double overhang = 16;

  static void describe(kind<timer_banner>& k) { k.sprite("spr_timer_banner"_sprite); }

  void draw(const world& w, canvas& c) const override {
    const auto* stage = w.first<stage_logic>();
    if (stage == nullptr || !globals(w).show_timer) return;
    const std::string time = stage->time_string();
    const double right_end = text_corner.x + text_width(font, time) + overhang;
    // The ribbon's right end follows the text. With a time 80 wide it lies at 32 + 80 + 16 = 128,
    // so a sprite 200 wide starts at -72.
    c.sprite(sprite, frame, c.view().corner() + point{right_end - width(), top});
    c.text(font, time, c.view().corner() + text_corner);
  }
};

QUORBEL_OBJECT(timer_banner);

}  // namespace quorbel
