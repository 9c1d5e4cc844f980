/*
 * Draws a star and a count that is copied from stars_got at creation and again by play_star_burst,
 * so a star won in between does not show in the number until its burst.
 */
#include "screens/star_count_star.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/rumble.h"
#include "frame/sounds.h"
#include "screens/menu_button.h"
#include "stage/effects.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr point number_offset{16, -10};
constexpr double puff_reach = 32;
constexpr double burst_scale = 1.4;

}  // namespace

void star_count_star::describe(kind<star_count_star>& k) { k.sprite("spr_star_count_star"_sprite); }

void star_count_star::create(world& w) { show_number = globals(w).stars_got; }

void star_count_star::draw(const world& /*w*/, canvas& c) const {
  // Does not depend on hide, so the number can stand alone.
  if (count_shown) c.text(font, std::to_string(show_number), position() + number_offset);
  if (!hide) draw_self(c);
}

void star_count_star::play_star_burst(world& w) {
  play_rumble(w, rumble::star);
  w.create<white_flash>(position(), depth);
  play_sound(w, "snd_star_get"_sound);
  puff_burst(w, position(), puff_reach, {.depth = depth});
  // Copied and not added to, so a repeated burst cannot count a star twice.
  show_number = globals(w).stars_got;
  pop(w, *this, burst_scale);
}

QUORBEL_OBJECT(star_count_star);

}  // namespace quorbel
