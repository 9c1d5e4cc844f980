// rig soak: seeded random input through every room, to shake out crashes, missing pictures and
// objects that pile up.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/content_error.h"
#include "engine/draw_list.h"
#include "frame/globals.h"
#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "stage/decor.h"
#include "stages/game.h"

namespace quorbel::rig {
namespace {

constexpr int random_frames = 15 * frames_per_second;
constexpr int idle_frames = 45 * frames_per_second;  // twice over
constexpr int frames_between_pictures = 5;
constexpr int most_objects = 2000;
constexpr int growth_allowed = 30;

// Random input seldom gets far, so most rounds first follow a part of the room's route.
struct round {
  operating_system system;
  double route_share;
  std::string_view costume = "pibbet";
  bool hard_mode = false;
  bool possum_mode = false;
};

// The shares climb from 0, random input straight from the room's entrance, to 1, the whole route
// first. Fields left out keep the defaults of round.
constexpr auto rounds = std::to_array<round>({
    {operating_system::windows, 0, "zorvan", false, true},
    {operating_system::ps5, 0.2, "pineapple", true},
    {operating_system::android, 0.4},
    {operating_system::nintendo_switch, 0.6, "carrot"},
    {operating_system::xbox_one, 0.8},
    {operating_system::windows, 1, "pposs"},
});

// Key or pad is chosen anew for each action, so one input may mix both devices and hold opposite
// directions. The draws share one stream: adding or moving one changes the later input from the
// same seed.
input_state random_input(random_stream& chance, const rect& view) {
  input_state held;
  pad_state& pad = held.pads[0];
  pad.connected = true;
  const auto sometimes = [&](int one_in, key k, pad_button button) {
    if (!chance.one_in(one_in)) return;
    chance.one_in(2) ? held.keys.set(k) : pad.buttons.set(button);
  };
  sometimes(3, key::left, pad_button::left);
  sometimes(3, key::right, pad_button::right);
  sometimes(2, key::space, pad_button::face1);
  sometimes(8, key::up, pad_button::up);
  sometimes(8, key::down, pad_button::down);
  sometimes(6, key::enter, pad_button::face2);
  sometimes(30, key::escape, pad_button::start);
  sometimes(30, key::p, pad_button::face3);
  sometimes(30, key::t, pad_button::face4);
  held.touches[0] = {chance.one_in(3), {chance.real(0, view.width), chance.real(0, view.height)}};
  return held;
}

// One game under test. It throws whatever goes wrong.
class subject {
 public:
  // stand_in_ is built before w_, which starts up on it, because it is declared first. The globals
  // are set before enter_room, so that the room is entered in the plan's costume and modes.
  subject(const std::string& room, const content& baked, const round& plan)
      : stand_in_(plan.system), w_(start_up(baked.rooms(), stand_in_)) {
    stand_in_.log().recording = stand_in_.motors().recording = false;
    globals(w_).character = plan.costume;
    globals(w_).hard_mode = plan.hard_mode;
    globals(w_).possum_mode = plan.possum_mode;
    w_.enter_room(room);
  }

  void follow_route(double share) {
    const input_script route = route_of(w_.room()).value_or(input_script{});
    input_playback inputs(route);
    // Rounds up to a whole frame: a share of 0.2 plays 20 frames of a 100-frame route, but 21 of a
    // 101-frame one.
    for (int frame = 0; frame < share * route.frames(); ++frame) run(inputs.next(), 1);
  }

  void flail(random_stream chance) {
    for (int frames = 0; frames < random_frames && !w_.quit_requested();) {
      const int stretch = chance.between(1, 24);
      run(random_input(chance, w_.view), stretch);
      frames += stretch;
    }
  }

  // The most objects of play that there were meanwhile.
  int idle() {
    int most = 0;
    for (int frames = 0; frames < idle_frames; frames += frames_per_second) {
      for (int frame = 0; frame < frames_per_second; ++frame) stand_in_.run_frame(w_);
      // Plays no frames; it only makes the check for a pile-up.
      run({}, 0);
      // Decor is left out here, though it counts towards the limit in run.
      most = std::max(most, w_.count<instance>() - w_.count<decor>());
    }
    return most;
  }

 private:
  void run(const input_state& held, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      stand_in_.run_frame(w_, held);
      // Draws at room frames 1, 6, 11 and so on. Nothing reads picture_: a drawing fault shows
      // only by throwing.
      if (w_.room_frame() % frames_between_pictures == 1) w_.draw(picture_);
    }
    // Checked once after the whole batch; exactly most_objects still passes.
    if (w_.count<instance>() > most_objects) throw content_error("objects pile up");
  }

  scripted_platform stand_in_;
  world w_;
  draw_list picture_;
};

// The seeds come from the room's name alone, so a room gets the same ones whether it runs by
// itself or among others.
void soak_room(const std::string& room, const content& baked) {
  random_stream seeds(hash_name(room));
  for (const round& plan : rounds) {
    subject game(room, baked, plan);
    game.follow_route(plan.route_share);
    game.flail(random_stream(seeds.next()));
  }
  subject left_alone(room, baked, {operating_system::windows, 0});
  // Both calls idle the same game, the second going on where the first stopped. A first peak of 80
  // allows a second of 110, but not 111.
  const int at_first = left_alone.idle();
  if (left_alone.idle() > at_first + growth_allowed) throw content_error("objects keep coming");
}

}  // namespace

// All words are read before a room runs, so a --set counts for each room wherever it stands among
// the names.
int soak(arguments& words) {
  content baked;
  std::vector<std::string> rooms;
  while (!words.empty()) {
    std::string word = words.take("ROOM");
    if (word == "--set") {
      baked.changes.push_back(read_setting_change(words.take("the value of --set")));
    } else {
      rooms.push_back(std::move(word));
    }
  }
  if (rooms.empty()) rooms = room_names(baked.folder);
  int status = EXIT_SUCCESS;
  for (const std::string& room : rooms) {
    // A throw skips the room's remaining rounds, but the other rooms still run.
    try {
      soak_room(room, baked);
      fmt::print("{} sound\n", room);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", room, error.what());
      status = EXIT_FAILURE;
    }
  }
  return status;
}

}  // namespace quorbel::rig
