/*
 * Checks the text form of recorded input: how it plays back frame by frame, how it is written, and
 * how mistakes are reported.
 */
#include "platform/scripted/input_script.h"

#include <gmock/gmock.h>

#include "engine/content_error.h"

namespace quorbel {
namespace {

TEST(input_script, plays_each_stretch_for_its_frames_and_then_lets_go) {
  const input_script script =
      parse_input_script("# a note\n2 right space\r\n\n1\tpad:face1 touch:40,50 # tap\n", "in");
  input_playback inputs(script);

  EXPECT_TRUE(inputs.next().pads[0].connected);
  EXPECT_TRUE(inputs.next().keys.has(key::space));
  const input_state third = inputs.next();
  EXPECT_FALSE(third.keys.has(key::right));
  EXPECT_TRUE(third.pads[0].buttons.has(pad_button::face1));
  EXPECT_EQ(third.touches[0], (touch_state{true, {40, 50}}));

  EXPECT_TRUE(inputs.finished());
  const input_state after = inputs.next();
  EXPECT_EQ(after.pads[0], pad_state{.connected = true});
  // A lifted touch keeps its last position, and the pad stays connected.
  EXPECT_EQ(after.touches[0], (touch_state{false, {40, 50}}));
}

TEST(input_script, is_written_as_it_is_read) {
  const std::string text = "30 left z\n5\n7 pad:select stick:-1,0.25 touch:1,2 touch:3.5,4\n";
  EXPECT_EQ(to_text(parse_input_script(text, "in")), text);
  // Neighbouring stretches with the same input are joined, 1 + 2 = 3 frames.
  EXPECT_EQ(to_text(parse_input_script("1 up\n2 up", "in")), "3 up\n");
}

TEST(input_script, names_the_line_of_a_mistake) {
  for (const std::string line : {"right", "0", "-3 left", "2.5", "99999999999", "4 jump", "4 pad:a",
                                 "4 stick:2,0", "4 stick:1", "4 touch:nan,0", "4 wheel:1,0"}) {
    // The good first line proves that the reported number is counted, not fixed.
    EXPECT_THAT([&] { parse_input_script("1 up\n" + line, "in"); },
                testing::ThrowsMessage<content_error>(testing::StartsWith("in:2: ")))
        << line;
  }
}

}  // namespace
}  // namespace quorbel
