/*
 * Finds the folder of the game's content and the one for the player's files, starting from what
 * SDL reports and falling back on fixed places when it reports nothing.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/content_error.h"
#include "engine/files.h"
#include "platform/desktop/sdl.h"

namespace quorbel {
namespace {

namespace fs = std::filesystem;

fs::path program_folder() {
  const owned<char, SDL_free> path(SDL_GetBasePath());
  return path ? path.get() : ".";
}

}  // namespace

std::string content_folder() {
  const fs::path home = program_folder();
  const fs::path built = home / "content";
  // Worked out on the text alone: /opt/game/bin/ gives /opt/game/share/games/quorbel.
  const fs::path installed = (home / "../share/games/quorbel").lexically_normal();
  // The order matters: when both folders hold an index, the one beside the program wins.
  for (const fs::path& folder : {built, installed}) {
    if (content_file_exists(folder / "sprites.index")) return folder;
  }
  throw content_error("the game's content is in neither " + built.string() + " nor " +
                      installed.string());
}

std::string data_folder() {
  const owned<char, SDL_free> path(SDL_GetPrefPath("", "quorbel"));
  if (path) return path.get();

  // SDL gives no name for a folder that it cannot make just now. Storage reports that in its turn.
  if (const char* data = std::getenv("XDG_DATA_HOME")) return fs::path(data) / "quorbel";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/quorbel";
  return program_folder();
}

}  // namespace quorbel
