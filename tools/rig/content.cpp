#include "rig/content.h"

#include "engine/files.h"
#include "platform/desktop/folders.h"
#include "stages/game.h"

namespace quorbel::rig {

content::content() : folder(content_folder()), rooms(open_content(folder)) {}

std::vector<std::string> content::stage_names() const {
  std::vector<std::string> names = room_names(folder);
  std::erase_if(names, [](const std::string& name) { return name.find("Level") == name.npos; });
  return names;
}

std::optional<input_script> route_of(const room_plan& room) {
  const std::string path = route_path(room.file);
  if (!content_file_exists(path)) return std::nullopt;
  return read_input_script(path);
}

}  // namespace quorbel::rig
