/*
 * Keeps the tab hidden at the view's right edge until its single timer runs out, then either
 * slides it in or leaves it hidden for good. The number is copied at creation, so the text and its
 * width don't change afterwards.
 */
#include "screens/pq_streak.h"

#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

enum : timer_id { slide_timer };

constexpr font_id font = "cutscene_font_black"_font;
constexpr point text_offset{38, 4};
// The text starts 38 into the tab, so 30 of the 68 are left between its end and the view's edge.
constexpr double margins = 68;
constexpr int wait_frames = 60;
constexpr int slide_frames = 18;

}  // namespace

void pq_streak::describe(kind<pq_streak>& k) { k.sprite("spr_pq_streak"_sprite); }

void pq_streak::create(world& w) {
  streak_number = globals(w).streak;
  visible = false;
  timers.set(slide_timer, wait_frames);
}

void pq_streak::on_timer(world& w, timer_id /*timer*/) {
  const game_globals& g = globals(w);
  // A streak of one day is not shown, nor one last carried on by another stage.
  if (streak_number <= 1 || g.last_streak_day != stage) return;
  visible = true;
  const double edge = g.screen().right();
  w.tweens.start(*this, property::x, edge, edge - text_width(font, text()) - margins, slide_frames,
                 curve::quad_out);
}

void pq_streak::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  c.text(font, text(), position() + text_offset);
}

pq_streak& add_streak_tab(world& w, int stage, double top, int depth) {
  const rect view = globals(w).screen();
  return w.create<pq_streak>({view.right(), view.y + top}, depth,
                             [&](pq_streak& tab) { tab.stage = stage; });
}

QUORBEL_OBJECT(pq_streak);

}  // namespace quorbel
