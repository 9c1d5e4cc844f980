/*
 * Save texts are read into values and written back, and most checks compare the written bytes.
 * Reading replaces a bad value with its default, while a separate check decides whether a file is
 * whole at all. The last tests cut and damage a filled save byte by byte to show where one ends
 * and the other begins.
 */
#include "frame/save_file.h"

#include <gmock/gmock.h>

#include "engine/text.h"

namespace quorbel {
namespace {

using testing::ElementsAre;

saved_globals read(const std::string& lines, const progress_lists& present = {}) {
  // The NUL is added as a character, because a string literal "\0" would add nothing.
  return read_save("[save1]\n" + lines + '\0', present);
}

TEST(save_file, keeps_every_value_under_its_key_in_order) {
  // The keys stand in the order they are written, and the text stops inside best_times so that it
  // can serve as the expected start of the output.
  const std::string head =
      "[save1]\nhighest_level=366\nlast_stage_played=12\nlast_streak_day=11\nstreak=400\n"
      "character=zorvan\ncurrent_notification=play_again12\nstars_got=7\nsound_disabled=1\n"
      "music_disabled=1\nvibrate=0\nhard_mode=1\ndirection_hint=0\ncustom_direction_hint=1\n"
      "custom_direction_hint_pos=80.5\ntutorial_complete=1\nlb_message_shown=1\nshow_timer=1\n"
      "stars_list=[12,3]\nhard_list=[366]\nbest_times=[\"10:00.00\",\"00:21.67\",";
  const saved_globals saved = read_save(
      head + "\"10:00.00\"]\nbest_times_h=[60000,2166.66671]\ncostumes_unlocked=[1,0,1]\n", {});

  const std::string bytes = write_save(saved);
  EXPECT_THAT(bytes, testing::StartsWith(head));
  // Short lists are filled up with their defaults when written. For a time that is 60000
  // hundredths of a second, the same ten minutes as 10:00.00.
  EXPECT_THAT(bytes, testing::HasSubstr("\nbest_times_h=[60000,2166.66671,60000,"));
  EXPECT_THAT(bytes, testing::HasSubstr("\ncostumes_unlocked=[1,0,1,0,"));
  // The first NUL found is the last byte, so there is exactly one and it ends the file.
  EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);
  EXPECT_EQ(write_save(read_save(bytes, {})), bytes);
}

TEST(save_file, a_value_that_makes_no_sense_takes_its_default) {
  // Each line below must leave the whole save equal to this one, so a bad value may not disturb
  // any other key. Among them are 1e999, too large for a double, and times past ten minutes or
  // with 60 seconds.
  const std::string defaults = write_save({});
  for (const char* line : {"",
                           "highest_level=367",
                           "last_stage_played=-1",
                           "streak=2.5",
                           "streak=1e999",
                           "stars_got=many",
                           "stars_got=[1]",
                           "vibrate=2",
                           "vibrate=",
                           "character=nobody",
                           "character=zorv\xe1n",
                           "streak=4\xff",
                           "current_notification=play_again\x80",
                           "best_times=[\"10:00.01\",\"00:60.00\",\"99:59.99\",\"00:1\xff.00\"]",
                           "custom_direction_hint_pos=nan",
                           "stars_list=banana",
                           "hard_list=[0,367,null,\"x\",[4]]",
                           "best_times=[7,\"soon\",\"1:2.3\"]",
                           "best_times_h=[-1,60001,\"12\"]",
                           "best_times_h={}",
                           "costumes_unlocked=[]",
                           "costumes_unlocked=[5,\"1\"]"}) {
    EXPECT_EQ(write_save(read(line)), defaults) << line;
  }
}

TEST(save_file, a_stage_is_listed_once_however_it_was_stored) {
  // The text "12" and the number 12 name the same stage. The first mention keeps its place, which
  // gives 12, 3, 40.
  EXPECT_THAT(read(R"(stars_list=["12",12,3,"3","40"])").progress->stars_list,
              ElementsAre(12, 3, 40));
}

TEST(save_file, a_missing_list_stays_as_it_is) {
  // A key that is absent keeps the list passed in, so 5 stays. An empty list is a value of its own
  // and clears the 6.
  const saved_globals saved = read("hard_list=[]", {.stars_list = {5}, .hard_list = {6}});
  EXPECT_THAT(saved.progress->stars_list, ElementsAre(5));
  EXPECT_THAT(saved.progress->hard_list, ElementsAre());
}

TEST(save_file, a_bad_byte_or_time_costs_only_the_value_that_holds_it) {
  // The broken name falls back to its default, while the accented text is valid UTF-8 and is kept.
  // In the list each entry is judged alone: the damaged second and the fourth, just over ten
  // minutes, become 10:00.00.
  const saved_globals saved = read(
      "streak=4\ncharacter=zorvan\xff\ncurrent_notification=\xc3\xa9t\xc3\xa9\n"
      "best_times=[\"10:00.00\",\"0\xff:21.67\",\"00:59.99\",\"10:00.01\",\"10:00.00\"]");
  EXPECT_EQ(saved.streak, 4);
  EXPECT_EQ(saved.character, "pibbet");
  EXPECT_EQ(saved.current_notification, "\xc3\xa9t\xc3\xa9");
  EXPECT_THAT(
      std::vector(saved.progress->best_times.begin(), saved.progress->best_times.begin() + 5),
      ElementsAre("10:00.00", "10:00.00", "00:59.99", "10:00.00", "10:00.00"));
}

// A player's own save, with something in every key.
std::string a_played_save() {
  // Writing the values out again gives the full form, with every key present and the lists filled
  // up.
  return write_save(read(
      "highest_level=40\nlast_stage_played=41\nlast_streak_day=40\nstreak=9\ncharacter=zorvan\n"
      "current_notification=play_again41\nstars_got=3\nsound_disabled=1\nvibrate=0\n"
      "custom_direction_hint_pos=99\nstars_list=[3,40]\nhard_list=[5]\n"
      R"(best_times=["10:00.00","00:21.67"])"
      "\nbest_times_h=[60000,2167]\n"
      "costumes_unlocked=[1,1]"));
}

TEST(save_file, no_file_that_is_cut_short_is_taken_for_whole) {
  const std::string bytes = a_played_save();
  EXPECT_TRUE(is_whole_save(bytes));
  EXPECT_TRUE(is_whole_save(bytes + "padding"));
  // This bracket closes the last list. Every shorter piece lacks it and must be refused, even one
  // that ends neatly after a complete line.
  const std::size_t last_list_ends = bytes.rfind(']');
  for (std::size_t length = 0; length <= last_list_ends; ++length) {
    ASSERT_FALSE(is_whole_save(bytes.substr(0, length))) << length;
  }
  // An editor drops the NUL, and maybe the last line's end.
  for (std::size_t length = last_list_ends + 1; length < bytes.size(); ++length) {
    ASSERT_TRUE(is_whole_save(bytes.substr(0, length))) << length;
    EXPECT_EQ(write_save(read_save(bytes.substr(0, length), {})), bytes);
  }
}

// A control character comes of damage, and the file is set aside. A byte that is not UTF-8 costs
// the value that holds it, and nothing else.
TEST(save_file, a_struck_byte_costs_the_file_or_one_value) {
  const std::string bytes = a_played_save();
  // The pieces are views into the text they came from, so that text must be a named string that
  // outlives them.
  const auto lines_of = [](const std::string& text) { return split(text, '\n'); };
  const std::vector<std::string_view> good = lines_of(bytes);
  // Every byte of the keys, then a sample of the long lists.
  for (std::size_t at = 0; at + 2 < bytes.size(); at += at < 600 ? 1 : 11) {
    // Striking a line end would join two lines and could cost two values, which the limit of one
    // below does not allow for.
    if (bytes[at] == '\n') continue;
    for (const char stray : {'\0', '\x01', '\x7f'}) {
      std::string struck = bytes;
      struck[at] = stray;
      ASSERT_FALSE(is_whole_save(struck)) << at;
    }
    std::string struck = bytes;
    struck[at] = '\xff';
    if (!is_whole_save(struck)) {
      // The section's name is on the first line, and without it no value can be found. Anywhere
      // else this byte must leave the file whole.
      ASSERT_LT(at, bytes.find('\n')) << "only the section's name is needed";
      continue;
    }
    const std::string read_back = write_save(read_save(struck, {}));
    const std::vector<std::string_view> lines = lines_of(read_back);
    // An equal number of lines also keeps the index into the good lines within range.
    ASSERT_EQ(lines.size(), good.size());
    long changed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) changed += lines[i] != good[i] ? 1 : 0;
    // No line changes at all when the lost value was already at its default, so one is an upper
    // limit.
    ASSERT_LE(changed, 1) << at << ": " << read_back;
  }
}

}  // namespace
}  // namespace quorbel
