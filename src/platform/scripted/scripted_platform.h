#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/folder_storage.h"
#include "platform/platform.h"
#include "platform/scripted/memory_storage.h"
#include "platform/scripted/recorders.h"
#include "platform/scripted/scripted_clock.h"
#include "platform/scripted/scripted_consoles.h"
#include "platform/scripted/scripted_network.h"
#include "platform/scripted/scripted_stores.h"

namespace quorbel {

// Any platform, played by stand-ins that touch no device: for the tests and the rig.
class scripted_platform final : public platform {
 public:
  explicit scripted_platform(operating_system system = operating_system::windows) {
    device.system = system;
  }

  scripted_clock& clock() override { return clock_; }
  // The two stores are sibling types, so one arm is cast to their base to give the expression a
  // single type.
  storage& files() override { return folder_ ? static_cast<storage&>(*folder_) : memory_; }
  scripted_network& net() override { return net_; }
  recorded_motors& motors() override { return motors_; }
  recorded_log& log() override { return log_; }

  // Each is null unless the system has it.
  scripted_xbox* xbox() override { return only_on({os::xbox_one}, xbox_); }
  scripted_playstation* playstation() override { return only_on({os::ps4, os::ps5}, playstation_); }
  scripted_switch* nintendo_switch() override { return only_on({os::nintendo_switch}, switch_); }
  scripted_phone* phone() override { return only_on({os::ios, os::android}, phone_); }
  scripted_games* games() override { return only_on({os::android}, games_); }
  scripted_store* store() override { return has_store ? only_on({os::windows}, store_) : nullptr; }

  bool has_store = false;

  // The files are kept here, unless they were given a real folder.
  memory_storage& memory() { return memory_; }
  // From here on files() gives the folder; what memory_ already holds stays there and is not
  // carried over.
  void keep_files_in(const std::string& folder) { folder_.emplace(folder); }

 private:
  using os = operating_system;

  // Reads device.system at each call, so changing it later changes which services are null.
  template <class Service>
  Service* only_on(std::initializer_list<os> systems, Service& service) const {
    return std::ranges::count(systems, device.system) > 0 ? &service : nullptr;
  }

  void poll() override { clock_.advance_frame(); }

  scripted_clock clock_;
  memory_storage memory_;
  std::optional<folder_storage> folder_;
  // Declared before switch_, which is built from it: members are constructed in this order.
  scripted_network net_{answers};
  recorded_motors motors_;
  recorded_log log_;
  scripted_xbox xbox_{answers};
  scripted_playstation playstation_;
  scripted_switch switch_{answers, net_};
  scripted_phone phone_;
  scripted_games games_{answers};
  scripted_store store_{answers};
};

}  // namespace quorbel
