#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "platform/board_row.h"

// What the game asks of the consoles. A port implements one of these over its maker's libraries.

namespace quorbel {

using console_user = int;
inline constexpr console_user no_user = -1;

// The answer to xbox_services::show_account_picker. A cancelled picker gives no_user.
struct account_picked {
  int id = 0;
  console_user user = no_user;
  int pad_index = 0;
};

class xbox_services {
 public:
  virtual ~xbox_services() = default;

  virtual console_user user_of_pad(int pad) const = 0;
  virtual bool signed_in(console_user user) const = 0;
  virtual std::string display_name(console_user user) const = 0;
  virtual snapshot gamer_picture(console_user user, int size) const = 0;  // null without one

  // Gives the id that the answer will carry.
  virtual int show_account_picker(int pad) = 0;

  virtual void register_for_statistics(console_user user) = 0;
  virtual void set_save_data_user(console_user user) = 0;
  virtual void set_achievement_progress(console_user user, std::string_view id, int percent) = 0;

  virtual bool constrained() const = 0;  // the system's own screens are in front of the game
  virtual bool suspending() const = 0;
  virtual void allow_suspend() = 0;
};

// The title's own credentials, which must never reach the log.
struct title_credentials {
  std::string id;
  std::string secret;
  std::string passphrase;
};

// A place where sound can come out, such as one pad's vibration output.
struct audio_listener {
  std::string name;
  std::uint32_t mask = 0;
};

class playstation_services {
 public:
  virtual ~playstation_services() = default;

  virtual void load_network_modules() = 0;
  virtual void start_network_libraries(const title_credentials& title) = 0;

  virtual bool pad_connected(int pad) const = 0;
  virtual void start_trophies(int pad) = 0;
  virtual void unlock_trophy(int pad, int trophy) = 0;

  virtual void set_vibration_mode(int pad, int mode) = 0;
  virtual std::vector<audio_listener> audio_listeners() const = 0;
};

enum class rank_mode : std::uint8_t { around_player = 1, top = 2 };

// An answer of the Switch's online services.
struct online_event {
  static constexpr int game_server = 7001;
  static constexpr int scores = 2002;
  static constexpr std::string_view logged_in = "user_logged_in";
  static constexpr std::string_view disconnected = "user_disconnected";

  int id = 0;
  std::string status;
  int error = 0;
  std::string userid;
  console_user user_index = no_user;

  // Scores only.
  rank_mode mode = rank_mode::around_player;
  std::vector<board_row> rows{};
};

// The two halves of the code by which the system shows an error.
struct error_code_info {
  int category = 0;
  int number = 0;
};

// What the game server keeps beside a player's scores.
using common_data = std::array<std::uint8_t, 16>;

struct joy_con_pair {
  bool left = false;
  bool right = false;
};

class switch_services {
 public:
  virtual ~switch_services() = default;

  virtual void set_controller_styles(int mask) = 0;
  virtual void set_joy_con_hold_type(int type) = 0;
  virtual void set_handheld_activation_mode(int mode) = 0;
  virtual void apply_controller_support_defaults() = 0;
  virtual void set_single_player_only(bool only) = 0;
  virtual std::string pad_description(int pad) const = 0;
  virtual joy_con_pair joy_cons_connected(int pad) const = 0;

  virtual void list_accounts() = 0;
  // Waits for the player. None when he cancels.
  virtual std::optional<console_user> pick_account() = 0;
  virtual void open_user(console_user user) = 0;
  virtual std::string nickname(console_user user) const = 0;
  virtual bool online_service_available(console_user user) const = 0;

  // Tries to bring the network up, and tells whether it is.
  virtual bool connect() = 0;

  // 0 when a request is accepted. The server's own word comes later, as an online_event.
  virtual int log_in(console_user user, std::string_view title_id, std::string_view password) = 0;
  virtual int log_out(console_user user) = 0;

  virtual void post_score(console_user user, std::string_view board, int milliseconds) = 0;
  virtual void post_common_data(console_user user, std::string_view nickname,
                                const common_data& record) = 0;
  // Answered by an online_event, which does not say whose request it was.
  virtual void get_scores(console_user user, std::string_view board, rank_mode mode, int rows,
                          int offset) = 0;

  virtual error_code_info error_info(int error) const = 0;
  virtual void show_error(int error) = 0;

  virtual void commit_save_data() = 0;
};

}  // namespace quorbel
