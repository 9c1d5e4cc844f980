#include "frame/save_file.h"

#include <gmock/gmock.h>

namespace quorbel {
namespace {

using testing::ElementsAre;

saved_globals read(const std::string& lines, const progress_lists& present = {}) {
  return read_save("[save1]\n" + lines + '\0', present);
}

TEST(save_file, keeps_every_value_under_its_key_in_order) {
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
  EXPECT_THAT(bytes, testing::HasSubstr("\nbest_times_h=[60000,2166.66671,60000,"));
  EXPECT_THAT(bytes, testing::HasSubstr("\ncostumes_unlocked=[1,0,1,0,"));
  EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);
  EXPECT_EQ(write_save(read_save(bytes, {})), bytes);
}

TEST(save_file, a_value_that_makes_no_sense_takes_its_default) {
  const std::string defaults = write_save({});
  for (const char* line :
       {"", "highest_level=367", "last_stage_played=-1", "streak=2.5", "streak=1e999",
        "stars_got=many", "stars_got=[1]", "vibrate=2", "vibrate=", "character=nobody",
        "custom_direction_hint_pos=nan", "stars_list=banana", "hard_list=[0,367,null,\"x\",[4]]",
        "best_times=[7,\"soon\",\"1:2.3\"]", "best_times_h=[-1,60001,\"12\"]", "best_times_h={}",
        "costumes_unlocked=[]", "costumes_unlocked=[5,\"1\"]"}) {
    EXPECT_EQ(write_save(read(line)), defaults) << line;
  }
}

TEST(save_file, a_stage_is_listed_once_however_it_was_stored) {
  EXPECT_THAT(read(R"(stars_list=["12",12,3,"3","40"])").progress->stars_list,
              ElementsAre(12, 3, 40));
}

TEST(save_file, a_missing_list_stays_as_it_is) {
  const saved_globals saved = read("hard_list=[]", {.stars_list = {5}, .hard_list = {6}});
  EXPECT_THAT(saved.progress->stars_list, ElementsAre(5));
  EXPECT_THAT(saved.progress->hard_list, ElementsAre());
}

TEST(save_file, no_file_that_is_cut_or_struck_is_taken_for_whole) {
  const std::string bytes = write_save({});
  EXPECT_TRUE(is_whole_save(bytes));
  EXPECT_TRUE(is_whole_save(bytes + "padding"));
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_FALSE(is_whole_save(bytes.substr(0, length))) << length;
  }
  for (std::size_t at = 0; at + 2 < bytes.size(); at += 7) {
    for (const char stray : {'\0', '\x01', '\xff'}) {
      std::string struck = bytes;
      struck[at] = stray;
      ASSERT_FALSE(is_whole_save(struck)) << at;
    }
  }
}

}  // namespace
}  // namespace quorbel
