#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/room.h"
#include "platform/scripted/input_script.h"
#include "rig/room_changes.h"

namespace quorbel::rig {

// The baked content that belongs to this build.
struct content {
  content();

  // The names of the stages that have a file of their own.
  std::vector<std::string> stage_names() const;

  // The file that a room was baked from, where its route belongs. A path is its own source.
  std::string source_file_of(const std::string& room) const;

  // A fresh set each time: a room entered by its path stands in for the baked one of its name, and
  // should do so only in its own game.
  // With `changes` made to the rooms' settings.
  std::shared_ptr<const room_source> rooms() const;

  std::string folder;
  std::vector<setting_change> changes;
};

// The routes beside the room's file, if there are any.
std::optional<input_script> route_of(const room_plan& room);
std::optional<input_script> persons_route_of(const room_plan& room);

}  // namespace quorbel::rig
