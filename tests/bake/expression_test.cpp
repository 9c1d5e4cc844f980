/*
 * Checks the small language used inside braces and in word lists: interpolate fills a text from a
 * scope of names, or throws expression_error, and split_list cuts a list into values.
 */
#include "bake/expression.h"

#include <gtest/gtest.h>

namespace quorbel::bake {
namespace {

// The name f is given twice and the later value wins. It keeps its spelling, so {f} gives 03,
// while {f + 1} counts with it and gives 4.
scope some_names() { return {{"f", value(9.0)}, {"f", value("03")}, {"note", value("burnt")}}; }

TEST(bake_expression, works_out_braces_in_text) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"M{1 + 2 * -3} {10 - 4 - 3} {{x}}", "M-5 3 {x}"},
      {"spr_{f}_{f + 1}", "spr_03_4"},
      {"{-1 % 4} {1 / 3} {sin(-180)}", "3 0.33333 0"},
      {"{note == 'burnt' and not f > 3 ? '_' + note : ''}", "_burnt"},
      {"{f < 3 ? 'a' : f == 3 ? 'b' : 'c'}", "b"},
      {"{0 ? missing * note : 1 or missing}", "1"},
      {"{key(.75, 0, 10, 20)} {key(7, 0, 10)} {key(-1, 4, 10)}", "15 10 4"},
      {"{pick(4, 'a', 'b', 'c')} {hop(.5)} {hop(1)} {wave(.75)}", "b 1 0 -1"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(interpolate(text, some_names()).text(), expected) << text;
  }
}

TEST(bake_expression, refuses_what_would_draw_nonsense) {
  for (const char* text : {"{g}", "{1 +}", "{1", "1}", "{1 2}", "{1 / 0}", "{note * 2}", "{tan(1)}",
                           "{clamp(1, 2)}", "{'open}"}) {
    EXPECT_THROW(interpolate(text, some_names()).text(), expression_error) << text;
  }
}

TEST(bake_expression, splits_lists_of_words_and_ranges) {
  std::string joined;
  // The quotes '' make an empty item, a range includes both its ends, and 1..0 adds nothing.
  for (const value& item : split_list(" a '' 'b c' -1..1 1..0 .5")) joined += item.text() + '|';
  EXPECT_EQ(joined, "a||b c|-1|0|1|.5|");
  EXPECT_THROW(split_list("7..0"), expression_error);
}

}  // namespace
}  // namespace quorbel::bake
