// The game without a window, for those who make it.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "rig/commands.h"

namespace quorbel::rig {
namespace {

constexpr int misuse = 2;

struct command {
  std::string_view name;
  std::string_view usage;
  int (*run)(arguments&);
};

// The name is what the user types first, and the usage follows it in the printed help. A new
// command needs a row here as well as its declaration, since the table is the only way to reach
// it.
constexpr auto commands = std::to_array<command>({
    {"play",
     "ROOM [--inputs FILE] [--frames N] [--date 2028-02-29T17:05:09] [--save-dir DIR]\n"
     "              [--platform windows|xbox_one|ps4|ps5|switch|ios|android|other]\n"
     "              [--trace TYPE]... [--shot FRAME:FILE.png]... [--set TYPE.SETTING=VALUE]...\n"
     "              [--window]",
     play},
    {"map", "ROOM FILE.png       the whole room in one picture, with paths and routes", map},
    {"sheet", "'GLOB' FILE.png   matching sprites, every frame, with origins and masks", sheet},
    {"solve",
     "ROOM [--person] [--minutes N]\n"
     "              finds a fast route and a person's, and writes them beside it; --person keeps\n"
     "              the fastest route there is; no search runs over N minutes (15)",
     solve},
    {"verify", "[ROOM]...        replays routes: ROOM HUNDREDTHS TARGET RATIO", verify},
    {"soak",
     "[ROOM]... [--set TYPE.SETTING=VALUE]...\n"
     "              seeded random input through every room",
     soak},
    {"bench", "                  what a frame, a copy and opening a room cost", bench},
});

void print_usage(const command& which) {
  std::cerr << "rig " << which.name << ' ' << which.usage << '\n';
}

// With no words at all the name is empty, which matches no row, so a bare call gets the same full
// list of usages and the same status as an unknown command.
int run(arguments words) {
  const std::string name = words.empty() ? "" : words.take("a command");
  const auto* const chosen = std::ranges::find(commands, name, &command::name);
  if (chosen == commands.end()) {
    std::ranges::for_each(commands, print_usage);
    std::cerr << "ROOM is a room's name, or the path of a room's file.\n";
    return misuse;
  }

  // Only a mistake in the words is caught here, because the usage of the chosen command helps with
  // it. Any other exception goes on to main and ends with EXIT_FAILURE instead of the misuse
  // status.
  try {
    return chosen->run(words);
  } catch (const usage_error& error) {
    std::cerr << "rig: " << error.what() << '\n';
    print_usage(*chosen);
    return misuse;
  }
}

}  // namespace
}  // namespace quorbel::rig

int main(int argc, char** argv) {
  try {
    // The first word is the program's own name, so it is skipped.
    return quorbel::rig::run(quorbel::rig::arguments({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    std::cerr << "rig: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
