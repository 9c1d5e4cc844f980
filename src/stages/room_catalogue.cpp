/*
 * Finds rooms by name or path and keeps their finished plans. The constructor indexes the files by
 * stem; plan tries the kept plans, then a path, then the index, and last borrows another room's
 * plan. read parses the text, applies its theme line and stores the result, so later requests by
 * name share one plan.
 */
#include "stages/room_catalogue.h"

#include <utility>

#include "engine/files.h"
#include "frame/layers.h"
#include "stages/furnishing.h"
#include "stages/understudies.h"

namespace quorbel {
namespace {

constexpr std::string_view room_suffix = ".room";

room_dialect game_dialect(const std::string& folder) {
  room_dialect dialect{
      .layers = {{"CameraBounds", layers::camera_bounds},
                 {"FrontTop", layers::front_top},
                 {"Text", layers::text},
                 {"Instances", layers::instances},
                 {"Instances2", layers::instances2},
                 {"BackInstances", layers::back_instances},
                 {"Props", layers::props},
                 {"EndingBG", layers::ending_backdrops}},
      .object_depth = layers::instances,
      .ground_depth = layers::ground,
      .backdrop_depth = layers::backdrops,
      .keywords = {"stage", "scenery"},
  };
  // The marks are read with the dialect built so far, so its layers and depths must be filled in
  // first.
  dialect.common_marks = read_marks(folder + "/rooms/common.marks", dialect);
  return dialect;
}

}  // namespace

// dialect_ is made from folder_, so folder_ must stay declared before it.
room_catalogue::room_catalogue(std::string folder)
    : folder_(std::move(folder)), dialect_(game_dialect(folder_)) {
  // Both folders share one set of names: a stem found in the second that the first already has is
  // an error.
  for (const char* part : {"/rooms", "/stages"}) {
    for (const std::string& file : content_files(folder_ + part, room_suffix)) {
      const auto [listed, is_new] = files_.emplace(file_stem(file), file);
      if (!is_new) throw content_error(file, 1, "the name is taken by " + listed->second);
    }
  }
}

std::shared_ptr<const room_plan> room_catalogue::plan(std::string_view name) const {
  if (const auto known = plans_.find(name); known != plans_.end()) return known->second;

  const std::string asked(name);
  if (name.ends_with(room_suffix)) return read(read_content_file(asked), asked);
  // Goes round again with the file's path, which ends in the suffix and so is read by the line
  // above.
  if (const auto listed = files_.find(name); listed != files_.end()) return plan(listed->second);

  const std::string understudy = understudy_for(asked, names());
  if (understudy.empty()) throw content_error("there is no room " + asked);
  // The lender's plan is shared and const, so it is copied before the name changes. Kept under the
  // asked name, the copy spares the next search.
  auto borrowed = std::make_shared<room_plan>(*plan(understudy));
  borrowed->name = asked;
  return plans_[asked] = borrowed;
}

std::shared_ptr<const room_plan> room_catalogue::read(std::string_view text,
                                                      const std::string& file) const {
  room_file room = read_room_file(text, file, dialect_);
  // A second theme line would furnish the room twice, so the error points at that one.
  if (room.dialect_lines.size() > 1) {
    throw content_error(file, room.dialect_lines[1].line, "the room has a theme already");
  }
  for (const statement& line : room.dialect_lines) {
    at_line(file, line.line, [&] { furnish(room.plan, line, dialect_, folder_); });
  }
  auto made = std::make_shared<const room_plan>(std::move(room.plan));
  // This replaces an earlier plan of the same name; whoever holds the old one keeps it alive
  // through the shared pointer.
  plans_[made->name] = made;
  return made;
}

// The names come out sorted, as the map's keys are, which also fixes who wins a tie in
// understudy_for.
std::vector<std::string> room_catalogue::names() const {
  std::vector<std::string> all;
  all.reserve(files_.size());
  for (const auto& [name, file] : files_) all.push_back(name);
  return all;
}

}  // namespace quorbel
