// rig play: the real start-up, then a room, followed wherever the game goes from there.
//
// Frames count from 0. What is traced or shot for a frame is the world after that frame's step.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/catalogue.h"
#include "engine/object_type.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/offscreen.h"
#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "stages/game.h"

namespace quorbel::rig {
namespace {

constexpr int frames_when_unsaid = 600;

struct play_options {
  std::string room;
  input_script inputs;
  std::optional<int> frames;
  std::optional<date_time> date;
  std::string save_folder;
  operating_system system = operating_system::windows;
  std::vector<const object_type*> traced;
  // Kept in order of frame, so the last key is the last shot, and one frame may have several
  // shots.
  std::multimap<int, std::string> shots;
  std::vector<setting_change> changes;
  bool window = false;
};

// Takes anything that can be tested as a bool, such as a pointer, an optional or a plain
// condition, and hands it back so that a caller can check and use a result in one expression.
template <class Found>
auto known(Found found, const std::string& word, std::string_view what) {
  if (!found) throw usage_error(fmt::format("'{}' is not {}", word, what));
  return found;
}

void add_shot(play_options& options, const std::string& word) {
  const std::size_t colon = word.find(':');
  // The first colon divides the word, so "30:a.png" is frame 30 and file a.png, and a later colon
  // belongs to the path. Both a colon and something after it are required.
  known(colon != std::string::npos && colon + 1 < word.size(), word, "FRAME:FILE.png");
  options.shots.emplace(count_in(word.substr(0, colon)), word.substr(colon + 1));
}

void read_option(play_options& options, const std::string& option, arguments& words) {
  // Takes the next word only when it is called, so an option without a value, or an unknown one,
  // uses up nothing more.
  const auto value = [&] { return words.take("the value of " + option); };
  if (option == "--inputs") {
    options.inputs = read_input_script(value());
  } else if (option == "--frames") {
    options.frames = count_in(value());
  } else if (option == "--date") {
    const std::string word = value();
    options.date = known(parse_date_time(word), word, "a date and time");
  } else if (option == "--save-dir") {
    options.save_folder = value();
  } else if (option == "--platform") {
    const std::string word = value();
    options.system = *known(operating_system_named(word), word, "a platform");
  } else if (option == "--trace") {
    const std::string word = value();
    options.traced.push_back(known(find_object_type(word), word, "a type of object"));
  } else if (option == "--shot") {
    add_shot(options, value());
  } else if (option == "--set") {
    options.changes.push_back(read_setting_change(value()));
  } else {
    // The last option left. Any other word fails here, and the result of the comparison is what
    // sets the flag.
    options.window = known(option == "--window", option, "an option");
  }
}

play_options read_options(arguments& words) {
  play_options options;
  options.room = words.take("ROOM");
  while (!words.empty()) read_option(options, words.take("an option"), words);
  return options;
}

// As many as were asked for, or else as the inputs last; and always enough for the last shot.
int frames_to_run(const play_options& options) {
  // A window stays open until the player leaves, unless a number of frames was given.
  if (options.window && !options.frames) return std::numeric_limits<int>::max();
  // Frames count from 0, so a shot of frame 30 needs 31 frames.
  const int for_shots = options.shots.empty() ? 0 : options.shots.rbegin()->first + 1;
  const int unsaid = for_shots > 0 ? 0 : frames_when_unsaid;
  const int scripted = options.inputs.frames();
  // With no options this gives 600, and with inputs of 200 frames it gives 200. A shot of frame 30
  // alone gives 31, and so does that shot with --frames 10, because the shots set the least
  // number.
  return std::max(options.frames.value_or(scripted > 0 ? scripted : unsaid), for_shots);
}

void trace(const world& w, int frame, const object_type& type) {
  for (const instance& each : w.all(type.key)) {
    // One JSON object to a line, with its keys in the order written here. The sprite stays null
    // for an instance that has none.
    nlohmann::ordered_json line{
        {"frame", frame}, {"room", w.room().name}, {"type", each.type_name()}, {"x", each.x},
        {"y", each.y},    {"hspeed", each.hspeed}, {"vspeed", each.vspeed},    {"sprite", nullptr}};
    if (each.sprite) line["sprite"] = info_of(each.sprite).name;
    fmt::print("{}\n", line.dump());
  }
}

void shoot(const world& w, const std::string& content_folder, const std::string& path) {
  draw_list frame;
  w.draw(frame);
  save_png(frame, content_folder, path);
}

void pass_on_log(recorded_log& log) {
  // The exchange leaves the log empty, so no line is printed twice. Standard error keeps these
  // lines apart from the traces on standard output.
  for (const std::string& line : std::exchange(log.lines, {})) fmt::print(stderr, "{}\n", line);
}

}  // namespace

int play(arguments& words) {
  const play_options options = read_options(words);
  content baked;
  // Must be set before rooms() is called, since that is when the changes are handed over.
  baked.changes = options.changes;

  scripted_platform stand_in(options.system);
  stand_in.motors().recording = false;
  // The date and the save folder are set before the game starts, so that they already hold during
  // start-up.
  if (options.date) stand_in.clock().set(*options.date);
  if (!options.save_folder.empty()) stand_in.keep_files_in(options.save_folder);
  world w = start_game_in(options.room, baked.rooms(), stand_in);
  if (options.inputs.uses_pad()) stand_in.answers.post(pad_connected{0});

  const int frames = frames_to_run(options);
  input_playback script(options.inputs);
  int frame = 0;

  // In a window, the player takes over where the script ends.
  const auto run_frame = [&](const input_state& from_player) {
    // Without a window the script supplies every frame, even when more frames were asked for than
    // it holds.
    stand_in.run_frame(w, options.window && script.finished() ? from_player : script.next());
    pass_on_log(stand_in.log());
    for (const object_type* type : options.traced) trace(w, frame, *type);
    for (auto [shot, end] = options.shots.equal_range(frame); shot != end; ++shot) {
      shoot(w, baked.folder, shot->second);
    }
    // Counted after the step, the traces and the shots, so with a total of 1, frame 0 is finished
    // before the game is told to quit.
    if (++frame >= frames) w.request_quit();
  };

  // The count is tested only after a step, so without this a request for 0 frames would still run
  // one.
  if (frames == 0) w.request_quit();
  if (options.window) game_window(baked.folder).run(w, run_frame);
  while (!w.quit_requested()) run_frame({});

  w.end_game();
  // Once more, for lines logged since the last frame, such as while the game was ending.
  pass_on_log(stand_in.log());
  return EXIT_SUCCESS;
}

}  // namespace quorbel::rig
