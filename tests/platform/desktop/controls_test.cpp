/*
 * Feeds SDL events to the desktop keyboard, touch and game pad readers and checks the input state
 * they give the game. Events are handled as they arrive, and fill() then reports once per frame,
 * so the tests look at how changes between two frames are spread out, converted or merged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/fingers.h"
#include "platform/desktop/game_pads.h"
#include "platform/desktop/keyboard.h"

namespace quorbel {
namespace {

SDL_Event key_event(bool down, SDL_Keycode code, Uint16 modifiers = 0) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  return event;
}

// 'D' for down and 'u' for up: what happens within one frame, and what the next frames show.
TEST(keyboard, shows_every_press_and_release_for_at_least_a_frame) {
  // A press and release within one frame still shows as one frame down. With six such pairs only
  // two presses are played back, so a burst cannot lag far behind, but the last frames always show
  // the key's true final state.
  const std::pair<std::string, std::string> cases[] = {
      {"D", "DDDDDD"}, {"Du", "Duuuuu"}, {"DuD", "DuDDDD"}, {"DuDuDuDuDuDu", "DuDuuu"}};
  for (const auto& [happened, expected] : cases) {
    keyboard keys;
    for (const char change : happened) keys.handle(key_event(change == 'D', SDLK_SPACE));

    std::string shown;
    for (input_state held; shown.size() < expected.size();) {
      keys.fill(held);
      shown += held.keys.has(key::space) ? 'D' : 'u';
    }
    EXPECT_EQ(shown, expected) << happened;
  }
}

TEST(keyboard, keeps_the_full_screen_keys_from_the_game) {
  keyboard keys;
  keys.handle(key_event(true, SDLK_F11));
  keys.handle(key_event(true, SDLK_LALT, KMOD_LALT));
  keys.handle(key_event(true, SDLK_RETURN, KMOD_LALT));
  input_state held;
  keys.fill(held);
  EXPECT_EQ(held, input_state{});
}

TEST(fingers, a_click_lands_in_the_view_not_in_the_window) {
  SDL_Event click{};
  click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 160};
  fingers touches;
  // The view starts 60 pixels down and is drawn at double size, so the click maps to (200 - 0) / 2
  // = 100 and (160 - 60) / 2 = 50.
  touches.handle(click, {.window_size = {1920, 1200}, .corner = {0, 60}, .scale = 2});
  input_state held;
  touches.fill(held);
  EXPECT_EQ(held.touches[0], (touch_state{true, {100, 50}}));
}

TEST(game_pads, any_pad_is_pad_zero_and_lets_go_when_unplugged) {
  // The test has no focused window, and without this hint SDL would hold back joystick events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  answer_queue answers;
  game_pads pads(answers);
  pads.start();
  if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad would join in";

  const auto next_frame = [&] {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) pads.handle(event);
    input_state held;
    pads.fill(held);
    return held.pads[0];
  };
  for (int count = 0; count < 2; ++count) {
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  }
  // This frame also lets the reader open both pads, which SDL_JoystickFromInstanceID needs below
  // to find one.
  EXPECT_TRUE(next_frame().connected);

  SDL_Joystick* const second = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(1));
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  const pad_state in_play = next_frame();
  EXPECT_TRUE(in_play.buttons.has(pad_button::face1));
  EXPECT_EQ(in_play.stick, (point{-1, 0}));

  SDL_JoystickDetachVirtual(1);
  // The second pad goes while its button and stick are still held. Its input must vanish, yet pad
  // zero stays connected through the first.
  EXPECT_EQ(next_frame(), pad_state{.connected = true});
  SDL_JoystickDetachVirtual(0);
  EXPECT_EQ(next_frame(), pad_state{});

  const std::vector<answer> news = answers.take_all();
  // Joining and leaving of a further pad is no news: one message comes with the first pad and one
  // after the last.
  ASSERT_EQ(news.size(), 2U);
  EXPECT_TRUE(news[0].as<pad_connected>() && news[1].as<pad_lost>());
}

}  // namespace
}  // namespace quorbel
