#pragma once

#include <optional>
#include <string>

#include "platform/folder_storage.h"
#include "platform/platform.h"
#include "platform/scripted/memory_storage.h"
#include "platform/scripted/recorders.h"
#include "platform/scripted/scripted_clock.h"
#include "platform/scripted/scripted_network.h"

namespace quorbel {

// Any platform, played by stand-ins that touch no device: for the tests and the rig.
class scripted_platform final : public platform {
 public:
  explicit scripted_platform(operating_system system = operating_system::windows) {
    device.system = system;
  }

  scripted_clock& clock() override { return clock_; }
  storage& files() override { return folder_ ? static_cast<storage&>(*folder_) : memory_; }
  scripted_network& net() override { return net_; }
  recorded_motors& motors() override { return motors_; }
  recorded_log& log() override { return log_; }

  // The files are kept here, unless they were given a real folder.
  memory_storage& memory() { return memory_; }
  void keep_files_in(const std::string& folder) { folder_.emplace(folder); }

 private:
  void poll() override { clock_.advance_frame(); }

  scripted_clock clock_;
  memory_storage memory_;
  std::optional<folder_storage> folder_;
  scripted_network net_{answers};
  recorded_motors motors_;
  recorded_log log_;
};

}  // namespace quorbel
