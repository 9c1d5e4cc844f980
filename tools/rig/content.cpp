/*
 * Finds the baked room files and the routes that lie beside them. The constructor fixes the folder
 * that rooms and stage names are read from, while a room's source is sought among the content
 * sources. A missing route is an ordinary answer, an empty optional, but a room without a source
 * file throws.
 */
#include "rig/content.h"

#include <algorithm>

#include "engine/content_error.h"
#include "engine/files.h"
#include "frame/stage_number.h"
#include "platform/desktop/folders.h"
#include "stages/game.h"

namespace quorbel::rig {

content::content() : folder(content_folder()) { open_content(folder); }

std::shared_ptr<const room_source> content::rooms() const {
  return with_changes(open_content(folder), changes);
}

std::vector<std::string> content::stage_names() const {
  std::vector<std::string> names = room_names(folder);
  // Names whose number is 0 are dropped first, so the sort by number sees stages alone.
  std::erase_if(names, [](const std::string& name) { return stage_number_of(name) == 0; });
  std::ranges::sort(names, {}, stage_number_of);
  return names;
}

std::string content::source_file_of(const std::string& room) const {
  if (content_file_exists(room)) return room;
  for (const std::string& file : content_files(QUORBEL_CONTENT_SOURCES, ".room")) {
    if (file_stem(file) == room) return file;
  }
  throw content_error("no file holds the room " + room);
}

namespace {

std::optional<input_script> script_in(const std::string& path) {
  if (!content_file_exists(path)) return std::nullopt;
  return read_input_script(path);
}

}  // namespace

std::optional<input_script> route_of(const room_plan& room) {
  return script_in(route_path(room.file));
}

std::optional<input_script> persons_route_of(const room_plan& room) {
  return script_in(persons_route_path(room.file));
}

}  // namespace quorbel::rig
