/*
 * Drives the real game for tests. The constructor starts it on the scripted devices, enter() loads
 * a room from text, and run() steps it frame by frame with the given keys. Every other way of
 * passing time, press() and emerge() included, goes through run(), which also notes the sounds
 * that heard() later searches.
 */
#include "support/test_game.h"

#include <algorithm>
#include <filesystem>

#include "engine/object_type.h"
#include "engine/text.h"
#include "stage/hero_body.h"
#include "stages/game.h"
#include "stages/room_catalogue.h"

namespace quorbel {
namespace {

// Throwing on an unknown name keeps a misspelt type from passing as a count of 0.
const family_key& family_named(std::string_view type_name) {
  const object_type* type = find_object_type(type_name);
  if (type == nullptr) throw std::logic_error("there is no type " + std::string(type_name));
  return type->key;
}

}  // namespace

const std::string& test_content_folder() {
  // The link leads to the running program, so the folder is found whatever the working directory
  // is.
  static const std::string folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
  return folder;
}

const std::shared_ptr<const room_source>& test_rooms() {
  static const auto rooms = open_content(test_content_folder());
  return rooms;
}

test_game::test_game(operating_system system)
    : devices(system),
      w(start_up(std::make_shared<room_catalogue>(test_content_folder()), devices)) {}

void test_game::enter(std::string_view text, const std::string& name) {
  std::string flush;
  for (const std::string_view line : split(text, '\n')) {
    // A blank line gives npos, which min() cuts to the line's length, so it stays as an empty
    // line.
    flush.append(line.substr(std::min(line.size(), line.find_first_not_of(' ')))).append("\n");
  }
  // The cast relies on the constructor having given start_up() a room_catalogue.
  w.enter_room(static_cast<const room_catalogue&>(*w.rooms()).read(flush, name + ".room"));
}

void test_game::run(int frames, std::initializer_list<key> keys) {
  input_state held;
  for (const key each : keys) held.keys.set(each);
  run(frames, held);
}

void test_game::run(int frames, const input_state& held) {
  for (int frame = 0; frame < frames; ++frame) {
    devices.run_frame(w, held);
    for (const sound_command& command : w.audio.commands()) {
      using action = sound_command::action;
      // A looping sound counts when it starts; other commands, such as a stop, do not.
      if (command.what == action::play || command.what == action::loop) {
        heard_.push_back(command.sound);
      }
    }
  }
}

void test_game::press(key which) {
  run(1, {which});
  run(1);
}

void test_game::emerge() {
  press(key::space);
  run_until([this] { return the<hero_body>().has_entered && the<hero_body>().on_ground; });
}

instance& test_game::the(std::string_view type_name) {
  const instance* found = w.all(family_named(type_name)).first();
  if (found == nullptr) throw std::logic_error("the room holds no " + std::string(type_name));
  // The search yields a const object, so its handle is used to get one that tests may change.
  return *w.get(handle(*found));
}

int test_game::count(std::string_view type_name) const {
  int found = 0;
  for ([[maybe_unused]] const instance& each : w.all(family_named(type_name))) ++found;
  return found;
}

bool test_game::heard(sound_id sound) const {
  return std::find(heard_.begin(), heard_.end(), sound) != heard_.end();
}

}  // namespace quorbel
