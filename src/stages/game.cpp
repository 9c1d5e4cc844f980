/*
 * Opens the content and builds worlds in three degrees of readiness. start_game enters the loading
 * room, start_up then steps ten frames, and start_game_in moves on from there to the room asked
 * for, each calling the one before.
 */
#include "stages/game.h"

#include "engine/catalogue.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "platform/platform.h"
#include "stages/room_catalogue.h"

namespace quorbel {
namespace {

// By now start-up has asked for the save and has had its answer.
constexpr int start_up_frames = 10;

}  // namespace

std::shared_ptr<const room_source> open_content(const std::string& folder) {
  // A filled sprite table counts as loaded, so a later call with another folder keeps the first
  // folder's catalogue and days, though its rooms come from the new one.
  if (all_sprites().empty()) {
    load_catalogue(folder);
    load_days(folder);
  }
  return std::make_shared<room_catalogue>(folder);
}

std::vector<std::string> room_names(const std::string& folder) {
  return room_catalogue(folder).names();
}

world start_game(std::shared_ptr<const room_source> rooms, platform& devices) {
  world w(std::move(rooms));
  attach(w, devices);
  w.view = globals(w).screen();
  w.enter_room("LoadingScene");
  return w;
}

world start_up(std::shared_ptr<const room_source> rooms, platform& devices) {
  world w = start_game(std::move(rooms), devices);
  for (int frame = 0; frame < start_up_frames; ++frame) devices.run_frame(w);
  return w;
}

world start_game_in(const std::string& room, std::shared_ptr<const room_source> rooms,
                    platform& devices) {
  world w = start_up(std::move(rooms), devices);
  w.enter_room(room);
  return w;
}

}  // namespace quorbel
