#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "platform/scripted/scripted_platform.h"

namespace quorbel {

// The baked content beside the test program, and its rooms.
const std::string& test_content_folder();
const std::shared_ptr<const room_source>& test_rooms();

// The real game on a scripted platform, just after start-up. A test sets any globals it needs,
// then enters a room:
//
//   test_game game;
//   game.enter(R"(
//     stage Forest
//     mark s spring
//     panel 0 0
//     .S..s.
//     ######
//   )");
//   game.emerge();
//   game.run(30, {key::right});
class test_game {
 public:
  explicit test_game(operating_system system = operating_system::windows);

  // A room from text, whose indentation is dropped.
  void enter(std::string_view text, const std::string& name = "Test");

  void run(int frames, std::initializer_list<key> keys = {});
  void run(int frames, const input_state& held);

  // Holds the key for a frame and lets go of it for a frame.
  void press(key which);

  // Runs until `done()` holds and gives the frames that it took, or -1 when `limit` is reached.
  template <class Done>
  int run_until(Done done, std::initializer_list<key> keys = {}, int limit = 1200) {
    for (int frames = 0; frames <= limit; ++frames) {
      if (done()) return frames;
      run(1, keys);
    }
    return -1;
  }

  // Brings the hero out of the ground and waits until he stands.
  void emerge();

  // The first object of a type, which must exist.
  template <class T>
  T& the() {
    T* found = w.first<T>();
    if (found == nullptr) throw std::logic_error("the room holds no such object");
    return *found;
  }
  instance& the(std::string_view type_name);
  int count(std::string_view type_name) const;

  // Whether the sound was started since the last call of forget_sounds().
  bool heard(sound_id sound) const;
  void forget_sounds() { heard_.clear(); }

  scripted_platform devices;
  world w;

 private:
  std::vector<sound_id> heard_;
};

}  // namespace quorbel
