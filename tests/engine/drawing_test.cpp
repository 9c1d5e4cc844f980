/*
 * Checks the order and choice of what a world draws, and how text is wrapped and read character by
 * character. The drawing test gives each toy its own x, so the positions in the draw list tell
 * which toys were drawn and in what order.
 */
#include <gmock/gmock.h>

#include "engine/draw_list.h"
#include "engine/text.h"
#include "engine/toys.h"

namespace quorbel {
namespace {

// std::get throws if a command is not a cutout, so this suits only lists made of plain sprites.
std::vector<double> drawn_at(const draw_list& list) {
  std::vector<double> across;
  for (const draw_command& command : list.commands) {
    across.push_back(std::get<draw_cutout>(command).pivot.x);
  }
  return across;
}

TEST(drawing, goes_from_far_to_near_and_leaves_out_what_cannot_be_seen) {
  world w = toy_world();
  w.view.x = 100;
  const auto show = [&w](double x, int depth) -> toy& {
    return w.create<toy>({x, 0}, depth, [](toy& made) { made.sprite = "spr_puff"_sprite; });
  };
  show(101, 0);
  show(102, 5);
  show(103, 5);
  show(0, 5);
  show(104, 5).visible = false;
  w.deactivate(show(105, 5));

  draw_list list;
  w.draw(list);
  // The view starts at x 100, so the toy at 102 is drawn at 2. Depth 5 comes before depth 0, and
  // toys of equal depth keep the order of their creation. The toy at 0 is out of view, 104 is
  // invisible and 105 is deactivated.
  EXPECT_THAT(drawn_at(list), testing::ElementsAre(2, 3, 1));
  EXPECT_THAT(drawn_at(*w.take_snapshot(w.view, 5)), testing::ElementsAre(2, 3));
}

TEST(text, wraps_at_spaces_and_keeps_a_word_that_is_too_long) {
  const font_id font = "font_dialog"_font;
  // The limit is exactly the width of "ab cd", so a line that just fits is not broken.
  EXPECT_EQ(wrap_text(font, "ab cd ef\ngh abcdefgh i", text_width(font, "ab cd")),
            "ab cd\nef\ngh\nabcdefgh\ni");
}

TEST(text, survives_broken_utf8) {
  std::string_view text = "\xc3\xa9\xe2\x80";
  EXPECT_EQ(take_character(text), U'\u00e9');
  // The last two bytes begin a three-byte character that never ends; both are consumed for a
  // single replacement character.
  EXPECT_EQ(take_character(text), U'\ufffd');
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace quorbel
