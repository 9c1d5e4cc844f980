/*
 * Plays small scores through the music bake and checks what comes out at four depths: the fault
 * text, the expanded score, the MIDI events and the finished sound file. Most cases join the
 * shared opening and lead to a few lines of their own, so the line numbers in expected faults
 * depend on how long those two strings are. The fixture gives each test a temporary folder, which
 * perform and the baking jobs work in.
 */
#include "bake/music.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "bake/error.h"
#include "bake/process.h"
#include "bake/score.h"

namespace quorbel::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Lines 1 to 8; two bars last four seconds.
const std::string opening =
    "$hook = C2E2 G4 |\n"
    "  c8 |\n"
    "X:1\nT:snd_test\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n";
const std::string lead = "V:lead instrument=flute\n$hook\n";  // lines 9 and 10

struct music_test : testing::Test {
  const fs::path folder = temporary_beside(fs::temp_directory_path() / "music");

  ~music_test() override { fs::remove_all(folder); }

  // Reading and performing both happen here, so a fault from either comes out of this one call.
  // The shared phrases are empty, which leaves $hook to the opening.
  midi_file play(const std::string& voices) const {
    const shared_phrases none({"shared.abc", ""});
    return perform(read_scores({"a.abc", opening + voices}, none).at(0), folder);
  }
};

TEST_F(music_test, a_fault_names_the_line_that_was_written) {
  const std::string second = lead + "V:bass instrument=tuba\n";
  const std::pair<std::string, const char*> cases[] = {
      {second + "C8 |\n", "a.abc:11: the voice is 1 bars long, not 2"},
      {second + "C7 | C8 |\n", "a.abc:11: the voice is 1.875 bars long"},
      {second + "$missing\n", "a.abc:12: unknown phrase"},
      {second + "$hook*0\n", "a.abc:12: '0' is not a number"},
      {"$short = C8 |\n  C7 | C9 |\n" + second + "$short\n", "a.abc:10: Track 2 Bar"},
      {"$loop = $loop\n" + second + "$loop\n", "a.abc:9: a phrase contains itself"},
      {"$a = C8 |\n$b = $a*64\n$c = $b*64\n$d = $c*64\n" + second + "$d\n",
       "a.abc:16: the tune writes out to more than 10000 lines"},
      {lead + "V:bass instrument=kazoo\n", "a.abc:11: unknown instrument"},
      {lead + "V:chords instrument=harp strum=c\n\"Cwrong\"z8 | z8 |\n", "a.abc:12:"},
  };
  for (const auto& [voices, message] : cases) {
    // The lambda below captures this plain reference, because a structured binding could not be
    // captured before C++20.
    const std::string& text = voices;
    EXPECT_THAT([&] { play(text); }, ThrowsMessage<error>(StartsWith(message))) << text;
  }
}

TEST(score, a_file_takes_the_shared_phrases_but_may_not_define_them_again) {
  const shared_phrases shared({"shared.abc", "$hook = C2E2 G4 |\n  c8 |\n"});
  const std::string tune = "X:1\nT:snd_test\nK:C\nV:lead instrument=flute\n$hook\n";
  const std::vector<score> read = read_scores({"a.abc", tune}, shared);
  ASSERT_EQ(read.size(), 1U);
  EXPECT_THAT(read[0].abc, HasSubstr("C2E2 G4 |\nc8 |\n"));
  EXPECT_THAT(read[0].line_places, testing::Contains("shared.abc:2"));
  EXPECT_THAT(
      [&] {
        read_scores({"b.abc", "$hook = C8 |\n" + tune}, shared);
      },
      ThrowsMessage<error>("b.abc:1: $hook is defined twice"));
}

TEST_F(music_test, strummed_chords_swing_stay_close_and_leave_the_lead_alone) {
  // The strum has one stroke, on the second eighth of the bar. Swing 75 moves that stroke from
  // half to three quarters of the first beat.
  const midi_file notes = play("%%swing 75\n" + lead +
                               "V:chords instrument=piano strum=zczzzzzz\n\"C\"z8 | \"F\"z8 |\n");
  std::vector<int> pitches;
  for (const midi_event& event : notes.tracks.back().events) {
    // The high half of a MIDI status byte is the kind of event, 0x90 for note on, and the low half
    // is the channel.
    if ((event.bytes[0] & 0xf0) != 0x90) continue;
    EXPECT_NEAR(event.tick % notes.ticks_per_bar(), notes.ticks_per_quarter * .75, 1);
    pitches.push_back(event.bytes[1]);
  }
  // C, E, G go to F, A, C with small steps: 60 stays, 64 rises to 65 and 55 to 57. Root positions
  // would have moved every note by five.
  EXPECT_THAT(pitches, ElementsAre(60, 64, 55, 65, 57, 60));

  // A control change acts on a whole channel, whichever track sends it, so one sent here from a
  // later track would alter notes of other tracks on the first channel.
  constexpr std::uint8_t control_on_first_channel = 0xb0;
  for (std::size_t i = 2; i < notes.tracks.size(); ++i) {
    for (const midi_event& event : notes.tracks[i].events) {
      EXPECT_NE(event.bytes[0], control_on_first_channel);
    }
  }
}

TEST_F(music_test, a_loop_ends_on_the_bar_line_and_a_tune_played_once_keeps_its_tail) {
  // Two bars of four beats at 120 a minute last 4 seconds. Played once, the tune is 3 seconds
  // longer for its tail. The index counts sixtieths, 240 or 420, and the sound file holds 176400
  // or 308700 samples.
  for (const auto& [header, seconds] : {std::pair{"", 4}, {"%%once\n", 7}}) {
    write_file(folder / "music" / "a.abc",
               opening + header + lead + "V:bass instrument=tuba octave=-2\n$hook\n");
    music_jobs(folder).at(0).bake(folder);
    EXPECT_EQ(read_file(folder / "sounds.index"),
              "sound snd_test music " + std::to_string(seconds * 60) + "\n");
    EXPECT_THAT(run_checked({"sox", "--info", "-s", folder / "sounds" / "snd_test.ogg"}, folder),
                HasSubstr(std::to_string(seconds * 44100)));
  }
}

// FluidSynth, for one, leaves a sound server's address in the home of whoever runs it.
TEST_F(music_test, a_bake_leaves_the_home_of_whoever_runs_it_alone) {
  const fs::path home = folder / "home";
  fs::create_directories(home);
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
    const char* value = std::getenv(name);
    // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
    // records that the name was unset, which differs from set to nothing.
    kept.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  setenv("HOME", home.c_str(), 1);
  // Programs that follow this variable would write there and not under HOME, and the check on the
  // empty folder would miss it.
  unsetenv("XDG_CONFIG_HOME");
  write_file(folder / "music" / "a.abc", opening + lead);
  music_jobs(folder).at(0).bake(folder);
  for (const auto& [name, value] : kept) {
    if (value) setenv(name, value->c_str(), 1);
    if (!value) unsetenv(name);
  }
  EXPECT_TRUE(fs::is_empty(home));
}

TEST(limiter, ducks_across_the_seam_and_nowhere_else) {
  recording loop(sample_rate, {.25, .25});
  // The peak is in the very first frame. In a loop the last frame runs into it, so the last frame
  // must already be turned down to the same level, while the middle stays exactly as it was.
  loop.front().right = -1;
  limit_peaks(loop, .5);
  EXPECT_DOUBLE_EQ(peak_of(loop), .5);
  EXPECT_NEAR(loop.back().left, loop.front().left, .001);
  EXPECT_EQ(loop[loop.size() / 2].left, .25);
}

}  // namespace
}  // namespace quorbel::bake
