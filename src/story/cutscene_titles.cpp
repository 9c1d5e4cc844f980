/*
 * Shows a world's number and name on two cards that slide in from opposite sides of the view. The
 * room's name is looked up in a table, and each card is given its text and sprite before it
 * slides, because the distance is measured from that text. The sign of inward picks both the
 * direction of travel and the end of the card that holds the text.
 */
#include "story/cutscene_titles.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "frame/layers.h"

namespace quorbel {

struct cutscene_title_left : object<cutscene_title_left, cutscene_titles> {};

struct cutscene_title_right : object<cutscene_title_right, cutscene_titles> {
  cutscene_title_right() { inward = -1; }
};

namespace {

struct world_title {
  std::string_view room;
  std::string_view number;
  std::string_view name;
  std::string_view card_colour;
};

// A card's text is a view into this table, not a copy, so the strings must outlive the cards, as
// these literals do.
constexpr std::array<world_title, 5> world_titles{{
    {"CutsceneJungle", "WORLD 1", "TANGLEROOT JUNGLE", ""},
    {"CutsceneDesert", "WORLD 2", "CRUMBLEDUNE DESERT", "_yellow"},
    {"CutsceneSewer", "WORLD 3", "GURGLEWICK SEWER", "_grey"},
    {"CutscenePort", "WORLD 4", "PICKLEHAVEN PORT", "_red"},
    {"CutsceneSea", "WORLD 5", "BRINYBOTTOM SEA", "_blue"},
}};

constexpr font_id font = "cutscene_font_black"_font;
constexpr double card_width = 398;
constexpr double text_inset = 14;
constexpr double margins = 42;
constexpr int slide_frames = 24;

template <class Card>
void bring_in(world& w, point at, std::string_view text, const std::string& picture) {
  auto& card = w.create<Card>(at, layers::effects);
  card.text = text;
  card.sprite = sprite_named(picture);
  card.slide_in(w);
}

}  // namespace

void cutscene_titles::slide(world& w, int way) const {
  // A text 100 wide moves its card 100 + 42 = 142; with the inset of 14, the text then stands 28
  // from the view's edge.
  w.tweens.move_by(*this, {way * (text_width(font, text) + margins), 0}, slide_frames,
                   curve::quad_out);
}

void cutscene_titles::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  if (inward > 0) {
    c.text(font, text, {x + card_width - text_inset, y}, {.across = align::end});
  } else {
    c.text(font, text, {x + text_inset, y});
  }
}

void show_world_titles(world& w, double bottom_bar_y) {
  const auto title = std::ranges::find(world_titles, w.room().name, &world_title::room);
  // A room that is not in the table gets no cards.
  if (title == world_titles.end()) return;
  const rect view = globals(w).screen();
  const double into_band = 0.0955 * view.height - 11;
  const std::string tail(title->card_colour);
  bring_in<cutscene_title_left>(w, {view.x - card_width, view.y + into_band}, title->number,
                                "spr_cutscene_title_left" + tail);
  bring_in<cutscene_title_right>(w, {view.right(), bottom_bar_y + into_band}, title->name,
                                 "spr_cutscene_title_right" + tail);
}

QUORBEL_OBJECT(cutscene_titles);
QUORBEL_OBJECT(cutscene_title_left);
QUORBEL_OBJECT(cutscene_title_right);

}  // namespace quorbel
