/*
 * Keeps a typewriter page, a voice and a portrait in step for the types derived from it. A
 * paragraph is started first, which hands its speaker to the portrait, and speak then advances it
 * a frame at a time. The portrait is a separate object, made and removed along with this one.
 */
#include "stage/speech.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/rumble.h"
#include "stage/dialog_text.h"

namespace quorbel {
namespace {

constexpr double first_line_top = 22;
constexpr double line_spacing = 28;
constexpr double scroll_rise = 8;

}  // namespace

void speech::create(world& w) {
  stop_rumble(w);
  face_ = w.create<portrait>({}, layers::effects);
}

void speech::on_removed(world& w) { w.remove(face_); }

void speech::start_paragraph(world& w, std::string_view text, const speaker& next,
                             point portrait_at) {
  page = typewriter(text, dialog_line_limit(globals(w).screen_width));
  who = next;
  voice.start_paragraph();
  w.get(face_)->show(who);
  w.get(face_)->place(portrait_at);
}

void speech::speak(world& w, bool may_type) {
  if (page.scrolling()) {
    page.run_scroll();
  } else {
    voice.follow(page.voiced_character());
  }

  portrait& face = *w.get(face_);
  if (page.page_full()) {
    // A full page rests the face and returns, so nothing more is typed or voiced.
    end_possum_sickness(w);
    return face.rest();
  }
  face.talk();
  // Has to follow talk(), which sets the sprite every frame and would undo this one.
  if (who.wordless() && voice.possum_is_sick()) face.sprite = "spr_portrait_baby6_barf"_sprite;
  if (may_type) {
    page.type();
    voice.speak(w, who);
  }
}

rect speech::box_area(const world& w, bool top) {
  const rect view = globals(w).screen();
  // Half the margin goes on each side: a margin of 16 insets the box by 8 and makes it 16 narrower
  // than the view.
  const double inset = dialog_margin(view.width) / 2.0;
  return {inset, top ? inset : view.height - box_height - inset, view.width - 2 * inset,
          box_height};
}

void speech::draw_lines(canvas& c, font_id font, point corner, colour ink) const {
  // During a scroll both lines are drawn 8 pixels higher, the first at 14 below the corner instead
  // of 22.
  corner.y += first_line_top - (page.scrolling() ? scroll_rise : 0);
  c.text(font, page.upper_text(), corner, {.tint = ink});
  c.text(font, page.lower_text(), corner + point{0, line_spacing}, {.tint = ink});
}

QUORBEL_OBJECT(speech);

}  // namespace quorbel
