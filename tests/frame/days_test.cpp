/*
 * The shipped day files are read and held to the limits on names, dialogs and targets, and then
 * small broken files are written to check the error messages. The first test reads the real
 * content, so a change to the text alone can make it fail.
 */
#include "frame/days.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/content_error.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using testing::MatchesRegex;

auto length_from(int least, int most) {
  return testing::SizeIs(testing::AllOf(testing::Ge(least), testing::Le(most)));
}

TEST(days, every_day_has_a_target_a_name_and_a_conversation_of_its_own_that_fit) {
  const std::vector<day_info> days = read_days(test_content_folder());
  const auto name_form = MatchesRegex("[A-Z][A-Za-z',-]*( [A-Z][A-Za-z',-]*){1,2}");
  const auto dialog_form = MatchesRegex("[A-Za-z0-9 !\"$'()*,.:?|-]*");
  std::set<std::string> seen;
  for (int stage = 1; stage <= stage_count; ++stage) {
    SCOPED_TRACE(stage);
    const day_info& day = days.at(stage);
    // The target is in hundredths of a second, so 100 means one second. It must fall on a whole
    // number of frames, with a small allowance for rounding in the file.
    const double frames = day.srank_time * frames_per_second / 100;
    EXPECT_NEAR(frames, std::round(frames), 0.01);
    EXPECT_THAT(day.level_name, testing::AllOf(name_form, length_from(8, 20)));
    EXPECT_THAT(day.dialog, testing::AllOf(dialog_form, length_from(39, 491)));
    // The bar separates the turns of a conversation. The limits apply to their number, to each
    // turn and to the whole text.
    EXPECT_THAT(split(day.dialog, '|'),
                testing::AllOf(length_from(2, 13), testing::Each(length_from(3, 259))));
    // Inserting returns false for a text seen before, so a repeated name or dialog fails here.
    EXPECT_TRUE(seen.insert(day.level_name).second);
    EXPECT_TRUE(seen.insert(day.dialog).second);
  }
}

TEST(days, a_mistake_is_reported_with_its_place) {
  const scratch_folder scratch;
  const std::string folder = scratch.path;
  std::filesystem::create_directory(folder + "/days");
  const std::string first = "day 1 Snow target=100 name=A B\n";
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"# January\n- Hello.", "a.txt:2: a turn comes before any day"},
           {"day 1 Moon target=100 name=A B", "a.txt:1: there is no theme Moon"},
           {"day 1 Snow name=A B", "a.txt:1: expected day"},
           {"day 367 Snow target=100 name=A B", "a.txt:1: "},
           {first + "- This|that", "a.txt:2: a turn cannot"},
           {first + first, "a.txt:2: day 1 is given twice"},
           {first + "- Hello.", "day 2 is missing"}}) {
    std::ofstream(folder + "/days/a.txt") << text;
    EXPECT_THAT([&] { read_days(folder); },
                testing::ThrowsMessage<content_error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace quorbel
