/*
 * Tries the likeness measure on made-up rooms, then holds the numbered stages to it. The made-up
 * rooms are derived from one another as text and entered through the game, so their ground is read
 * the same way as a stage's. Windows common among the numbered stages are dropped before rooms are
 * compared, so a change to the stages can also move the made-up rooms' scores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ground_likeness.h"
#include "frame/stage_number.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// A window found in more rooms than this is common ground, and no sign of a copy.
constexpr int common_in = 3;

// Above this, two rooms are one shape.
constexpr double most_likeness = 0.5;

constexpr std::string_view left_panel = R"(
    panel 0 0
    ####################
    #..................#
    #..........###.....#
    #...##.............#
    #...##......#......#
    #.S........###.....#
    ####..#############.
    ####..#############~
    ####################
)";

constexpr std::string_view right_panel = R"(
    panel 1 0
    ####################
    ...................#
    ....#.#............#
    ...........####....#
    ......#....#..#....#
    ~.....#...........C#
    ~~#####..###########
    ~~~####..###########
    ####################
)";

constexpr std::string_view other_panel = R"(
    panel 2 0
    ####################
    ###.......#........#
    #.....#...#...##...#
    #....###..#........#
    #......#.......#...#
    #..............#..C#
    ###########...######
    ###########...######
    ####################
)";

// Each row read backwards, and the child facing the other way.
std::string mirrored(std::string_view panels) {
  std::string text;
  for (std::size_t at = 0; at < panels.size();) {
    const std::size_t end = std::min(panels.find('\n', at), panels.size());
    std::string line(panels.substr(at, end - at));
    if (line.find('#') != std::string::npos && line.find("panel") == std::string::npos) {
      std::ranges::reverse(line.begin() + static_cast<long>(line.find_first_not_of(' ')),
                           line.end());
      // S has to be rewritten before C becomes S, or both would end as D. The row "#.S...C#" is
      // reversed to "#C...S.#" and ends as "#S...D.#".
      std::ranges::replace(line, 'S', 'D');
      std::ranges::replace(line, 'C', 'S');
    }
    text += line + '\n';
    at = end + 1;
  }
  return text;
}

// Moves a panel by changing the first number of its header. The header must be there: if it is not
// found, replace throws.
std::string swapped(std::string_view panel, char from, char to) {
  std::string text(panel);
  text.replace(text.find(std::string("panel ") + from), 7, std::string("panel ") + to);
  return text;
}

// Props along every stretch of air, and a key in the first.
std::string dressed(std::string panels) {
  for (std::size_t at = 0; (at = panels.find("....", at)) != std::string::npos; at += 4) {
    panels.replace(at, 4, "..3.");
  }
  // The first dressed stretch turns from "..3." into "k.3.", so the panels need at least one run
  // of four dots.
  panels[panels.find("..3.")] = 'k';
  return panels;
}

ground_features features_in(const std::string& name, const std::string& text) {
  test_game game;
  game.enter(text, name);
  return features_of(name, game.w.room().ground);
}

std::vector<ground_features> todays_stages() {
  std::vector<ground_features> stages;
  for (const std::string& name : room_names(test_content_folder())) {
    if (stage_number_of(name) == 0) continue;
    test_game game;
    game.w.enter_room(name);
    stages.push_back(features_of(name, game.w.room().ground));
  }
  return stages;
}

TEST(likeness, catches_a_mirror_a_reskin_and_a_room_of_anothers_panels) {
  const std::string original =
      "stage Castle\n" + std::string(left_panel) + std::string(right_panel);
  // The order matters to the checks below: the original first, the unrelated room last, the copies
  // between. A mirrored room also has its panels in the other order. The edit fills one cell of
  // air, which at most 36 windows cover.
  std::vector<ground_features> rooms{
      features_in("Original", original),
      features_in("Mirror", "stage Castle\n" + mirrored(swapped(right_panel, '1', '0')) +
                                mirrored(swapped(left_panel, '0', '1'))),
      features_in("Reskin", "stage Forest alt\nmark k lock_key key_number=1\n" +
                                dressed(std::string(left_panel) + std::string(right_panel))),
      features_in("Rejoined", "stage Sea\n" + swapped(right_panel, '1', '0') +
                                  swapped(left_panel, '0', '1') + std::string(other_panel)),
      features_in("Edited", original.substr(0, original.find("#.S")) + "#.S....#" +
                                original.substr(original.find("#.S") + 8)),
      features_in("Other", "stage Castle\n" + swapped(other_panel, '2', '0')),
  };
  // Counted over the stages and not over these rooms: the original and its four copies make five,
  // more than common_in, so the very windows that give a copy away would be dropped as common.
  const std::unordered_set<std::uint64_t> common = common_windows(todays_stages(), common_in);
  for (ground_features& room : rooms) drop_windows(room, common);

  // With no features left, the original would score 0 against every room, and the last check would
  // pass for nothing.
  ASSERT_FALSE(rooms.front().as_drawn.empty());
  for (std::size_t copy = 1; copy + 1 < rooms.size(); ++copy) {
    EXPECT_GT(likeness(rooms.front(), rooms[copy]), most_likeness) << rooms[copy].room;
  }
  EXPECT_LT(likeness(rooms.front(), rooms.back()), most_likeness);
}

// A room of common ground keeps only a handful of features, and sharing three of five by chance
// makes no copy; a copy shares them by the panel.
TEST(likeness, judges_a_room_of_few_features_by_more_than_a_handful) {
  const auto room = [](std::uint64_t first, std::uint64_t last) {
    ground_features features;
    for (std::uint64_t window = first; window < last; ++window) features.as_drawn.insert(window);
    return features;
  };
  // Windows 2, 3 and 4 are shared. Three of five would be 0.6 and a copy, but the share is taken
  // of 20, which gives 0.15.
  EXPECT_LT(likeness(room(0, 5), room(2, 200)), most_likeness);
  EXPECT_GT(likeness(room(0, 40), room(0, 200)), most_likeness);
}

TEST(likeness, finds_no_two_of_todays_stages_alike) {
  std::vector<ground_features> stages = todays_stages();
  const std::unordered_set<std::uint64_t> common = common_windows(stages, common_in);
  for (ground_features& stage : stages) drop_windows(stage, common);
  for (std::size_t a = 0; a < stages.size(); ++a) {
    // One order of each pair is enough, since likeness is the same both ways round.
    for (std::size_t b = a + 1; b < stages.size(); ++b) {
      EXPECT_LT(likeness(stages[a], stages[b]), most_likeness)
          << stages[a].room << " and " << stages[b].room;
    }
  }
}

}  // namespace
}  // namespace quorbel
