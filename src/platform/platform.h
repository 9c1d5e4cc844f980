#pragma once

#include "engine/input.h"
#include "platform/answer_queue.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/pads.h"
#include "platform/save_service.h"
#include "platform/storage.h"

namespace quorbel {

class world;

class games_service;
class phone_services;
class playstation_services;
class store_service;
class switch_services;
class xbox_services;

// All that a device offers the game. A service that only some devices have belongs here as a
// function that gives null by default.
struct platform {
  platform() = default;
  platform(const platform&) = delete;
  platform& operator=(const platform&) = delete;
  virtual ~platform() = default;

  virtual wall_clock& clock() = 0;
  virtual storage& files() = 0;
  virtual network& net() = 0;
  virtual pad_motors& motors() = 0;
  virtual debug_log& log() = 0;

  // See platform/consoles.h, phone.h and store.h.
  virtual xbox_services* xbox() { return nullptr; }
  virtual playstation_services* playstation() { return nullptr; }
  virtual switch_services* nintendo_switch() { return nullptr; }
  virtual phone_services* phone() { return nullptr; }
  virtual games_service* games() { return nullptr; }
  virtual store_service* store() { return nullptr; }

  // Gives the world the answers that have come since the last frame, and steps it.
  void run_frame(world& w, const input_state& held = {});

  device_facts device;
  answer_queue answers;
  save_service saves;

 private:
  // Before each frame: the time for services to post what has happened.
  virtual void poll() = 0;
};

// Links a world, and every later copy of it, to a platform that outlives them.
void attach(world& w, platform& target);

// Throws std::logic_error for a world that was never attached.
platform& devices(const world& w);

}  // namespace quorbel
