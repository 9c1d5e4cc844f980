/*
 * Reads rooms from text and checks the resulting plan, or the exact message for a faulty one. read
 * supplies a small dialect and a fixed path, from which the expected room name and the start of
 * every error message come.
 */
#include "engine/room_file.h"

#include <gmock/gmock.h>

#include "engine/toys.h"

namespace quorbel {
namespace {

// The dialect makes = stand for toy_row in every room read here, and layer Back for depth 7.
room_plan read(const std::string& text) {
  const room_dialect dialect{.layers = {{"Back", 7}},
                             .common_marks = {parse_statement("mark = toy_row", 1)}};
  return read_room_file(text, "rooms/Attic.room", dialect).plan;
}

TEST(room_file, joins_panels_and_seats_each_type_in_its_own_way) {
  const room_plan room = read(R"(# A comment.
mark t standing_toy size=3 label="a b" layer=Back dx=1
place toy 5 6 wide=2

panel 0 0
..=
#t.

panel 1 0
==
.#

panel 1 1 solid
panel 0 1
...
)");
  EXPECT_EQ(room.name, "Attic");
  // The columns of panels are 3 and 2 tiles wide, the rows 2 and 1 high, which makes 5 * 32 by 3 *
  // 32. The solid panel has no rows of its own and takes its size from its neighbours, even from
  // one that follows it.
  EXPECT_EQ(room.width, 160);
  EXPECT_EQ(room.height, 96);
  EXPECT_EQ(room.ground.probe(31.9, 32), tile::solid);
  EXPECT_EQ(room.ground.probe(32, 32), tile::empty);
  EXPECT_EQ(room.ground.probe(100, 70), tile::solid);
  EXPECT_EQ(room.ground.probe(-0.1, 32), tile::outside);

  ASSERT_EQ(room.placed.size(), 3U);
  // Edges are inclusive: two tiles from x 5 end at 5 + 64 - 1 = 68.
  EXPECT_EQ(room.placed[0]->bounds(), (box{5, 6, 68, 15}));
  // The mark's tile spans 32 to 63 both ways. A box 10 wide is centred at 43, moved to 44 by dx=1,
  // and stands on the tile's bottom edge at 63.
  EXPECT_EQ(room.placed[1]->bounds(), (box{44, 54, 53, 63}));
  // The three = marks lie in two panels and still become one row, from 64 to 159.
  EXPECT_EQ(room.placed[2]->bounds(), (box{64, 0, 159, 9}));
  const toy& standing = *as<toy>(room.placed[1].get());
  EXPECT_EQ(standing.size, 3);
  EXPECT_EQ(standing.label, "a b");
  EXPECT_EQ(standing.depth, 7);
}

TEST(room_file, reports_each_mistake_with_its_line_and_reason) {
  using namespace std::literals;
  const std::pair<std::string_view, const char*> cases[] = {
      {"\nplace ghost 0 0", ":2: there is no object type ghost"},
      {"mark t toy colour=1", ":1: colour: toy has no such setting"},
      {"mark t toy size=10", ":1: size: 10 is not from 1 to 9"},
      {"mark t toy size=1.5", ":1: size: 1.5 is not a whole number"},
      {"mark t toy pace=\"1\"", ":1: pace: \"1\" is not a number"},
      {"mark t toy shy=1", ":1: shy: \"1\" is neither true nor false"},
      {"mark t toy shy=true shy=true", ":1: shy is set twice"},
      {"mark t toy label=\"open", ":1: a quote is never closed"},
      {"mark t toy layer=Front", ":1: layer: there is no layer Front"},
      {"mark t toy sprite=spr_none", ":1: sprite: the content has no spr_none"},
      {"panel 0 0\n...\n..", ":3: 2 tiles wide, where 3 are expected"},
      {"panel 0 0\n.\n\npanel 1 0\n.\n.", ":4: 2 tiles high, where 1 are expected"},
      {"panel 0 0\n.\n\npanel 0 0\n.", ":4: the place has a panel"},
      {"panel 1 0\n.", ":1: no panel says how wide 0 is"},
      {"panel 0 0\n.\n?", ":3: no mark says what ? is"},
      {"waypoint 1e30 1", ":1: 1e30 is not from -3125 to 3125"},
      {"sise 1 1", ":1: unknown keyword sise"},
      {"", ":1: the room has no panel and no size"},
      {"mark t toy\0shy=true"sv, ":1: the line holds a control character"},
      {"panel 0 0\n.\n\x7f"sv, ":3: the line holds a control character"},
  };
  for (const auto& [text, message] : cases) {
    // Built from a string_view of known length, so the case with a null character in the middle is
    // passed on whole.
    const std::string source(text);
    EXPECT_THAT([source] { read(source); },
                testing::ThrowsMessage<content_error>(std::string("rooms/Attic.room") + message));
  }
}

}  // namespace
}  // namespace quorbel
