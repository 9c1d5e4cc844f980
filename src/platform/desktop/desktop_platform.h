#pragma once

#include "platform/desktop/folders.h"
#include "platform/desktop/udp_network.h"
#include "platform/folder_storage.h"
#include "platform/platform.h"

namespace quorbel {

class game_window;

struct desktop_clock final : wall_clock {
  date_time local_time() const override;
  double universal_time() const override;
};

// To the standard error stream.
struct console_log final : debug_log {
  void write(std::string_view line) override;
};

// The player's own machine. It has no store and no console services, and does not pretend to.
class desktop_platform final : public platform {
 public:
  explicit desktop_platform(game_window& window);
  ~desktop_platform() override { saves.finish(); }

  wall_clock& clock() override { return clock_; }
  storage& files() override { return files_; }
  network& net() override { return net_; }
  pad_motors& motors() override;
  debug_log& log() override { return log_; }

 private:
  void poll() override;

  game_window* window_;
  desktop_clock clock_;
  folder_storage files_{data_folder()};
  udp_network net_;
  console_log log_;
};

}  // namespace quorbel
