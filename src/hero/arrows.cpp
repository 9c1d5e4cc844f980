/*
 * Gives two hovering arrows their sprites; the start arrow checks possum mode at every draw, so it
 * follows a change at once.
 */
#include "hero/arrows.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {

void start_arrow::describe(kind<start_arrow>& k) { k.sprite("spr_start_arrow"_sprite); }

void start_arrow::draw(const world& w, canvas& c) const {
  if (!globals(w).possum_mode) draw_self(c);
}

QUORBEL_OBJECT(start_arrow);

void talk_arrow::describe(kind<talk_arrow>& k) { k.sprite("spr_talk_arrow"_sprite); }

QUORBEL_OBJECT(talk_arrow);

}  // namespace quorbel
