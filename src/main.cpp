/*
 * Opens the content, then the window and the platform, and runs the world until the window's loop
 * returns. A standard exception from any of these steps ends up in main, which reports it and
 * returns a failure status.
 */
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "engine/catalogue.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/game_window.h"
#include "stages/game.h"

namespace quorbel {
namespace {

void play() {
  const std::string content = content_folder();
  const auto rooms = open_content(content);
  check_catalogue(content);
  game_window window(content);
  desktop_platform desktop(window);

  world w = start_game(rooms, desktop);
  window.run(w, [&](const input_state& held) { desktop.run_frame(w, held); });
  w.end_game();
}

// Whoever started the game from a launcher has no terminal, and nobody is reading its errors.
bool started_from_launcher() {
  // Output sent to a file also fails the first test, so a desktop session is required as well.
  return isatty(STDERR_FILENO) == 0 && std::getenv("XDG_CURRENT_DESKTOP") != nullptr;
}

void report(const std::exception& error) {
  std::cerr << "quorbel: " << error.what() << '\n';
  if (started_from_launcher()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorbel", error.what(), nullptr);
  }
}

}  // namespace
}  // namespace quorbel

int main(int, char**) {
  int status = EXIT_SUCCESS;
  try {
    quorbel::play();
  } catch (const std::exception& error) {
    quorbel::report(error);
    status = EXIT_FAILURE;
  }
  // Reached on both paths, when play has already destroyed its window and after any message box,
  // which needs SDL too.
  SDL_Quit();
  return status;
}
