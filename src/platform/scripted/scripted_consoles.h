#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/answer_queue.h"
#include "platform/consoles.h"
#include "platform/scripted/recorders.h"
#include "platform/scripted/scripted_board.h"
#include "platform/scripted/scripted_network.h"

namespace quorbel {

// It starts with user 1 signed in on pad 0.
class scripted_xbox final : public xbox_services, public recorded_calls {
 public:
  explicit scripted_xbox(answer_queue& answers) : answers_(&answers) {}

  // Gives no_user for a pad that has no entry. Queries like this one leave no line in the diary,
  // which therefore shows only what the game asked to have done.
  console_user user_of_pad(int pad) const override;
  // Looks only at the set of users, not at the pads: a user can be signed in without having a pad,
  // and a pad can keep a user who is no longer signed in.
  bool signed_in(console_user user) const override { return users_signed_in.contains(user); }
  std::string display_name(console_user user) const override;
  snapshot gamer_picture(console_user /*user*/, int /*size*/) const override { return picture; }
  int show_account_picker(int pad) override;
  void register_for_statistics(console_user user) override { note("statistics", user); }
  void set_save_data_user(console_user user) override { note("save_data_user", user); }
  void set_achievement_progress(console_user user, std::string_view id, int percent) override {
    // User 1 reaching 50 percent of "first" is noted as "achievement 1 first 50".
    note("achievement", user, id, percent);
  }
  // This and suspending() report flags that nothing in the class changes. allow_suspend() only
  // leaves a note, so wants_to_suspend stays set until its owner clears it.
  bool constrained() const override { return behind_system_screens; }
  bool suspending() const override { return wants_to_suspend; }
  void allow_suspend() override { note("allow_suspend"); }

  std::map<int, console_user> pad_users{{0, 1}};
  std::set<console_user> users_signed_in{1};
  // Choosing a user in the picker both gives them the pad and signs them in.
  console_user picker_choice = 1;  // no_user cancels the picker
  snapshot picture;
  bool behind_system_screens = false;
  bool wants_to_suspend = false;

 private:
  answer_queue* answers_;
  int last_picker_ = 0;
};

// Needs no answer queue, since none of its calls has a reply. Only the set of pads and the list of
// listeners affect what it returns.
class scripted_playstation final : public playstation_services, public recorded_calls {
 public:
  void load_network_modules() override { note("network_modules"); }
  void start_network_libraries(const title_credentials& title) override {
    note("network_libraries", title.id, title.secret, title.passphrase);
  }
  bool pad_connected(int pad) const override { return pads.contains(pad); }
  void start_trophies(int pad) override { note("start_trophies", pad); }
  void unlock_trophy(int pad, int trophy) override { note("trophy", pad, trophy); }
  void set_vibration_mode(int pad, int mode) override { note("vibration_mode", pad, mode); }
  std::vector<audio_listener> audio_listeners() const override { return listeners; }

  std::set<int> pads{0};
  std::vector<audio_listener> listeners{{"default", 1},
                                        {"controller1-vibration", 2},
                                        {"controller2-vibration", 4},
                                        {"controller3-vibration", 8},
                                        {"controller4-vibration", 16}};
};

// Its game server confirms every login that it accepts, as long as the network is up.
class scripted_switch final : public switch_services, public recorded_calls {
 public:
  // What one pad reports. A pad without an entry in the map gets these defaults, so it is
  // described as "Handheld" rather than as missing.
  struct controller {
    std::string description = "Handheld";
    joy_con_pair halves;
  };

  // Keeps pointers to both, so the queue and the network must outlive it. The network is consulted
  // at each call, and a connection lost later affects the next login or request for scores.
  scripted_switch(answer_queue& answers, scripted_network& net) : answers_(&answers), net_(&net) {}

  void set_controller_styles(int mask) override { note("controller_styles", mask); }
  void set_joy_con_hold_type(int type) override { note("hold_type", type); }
  void set_handheld_activation_mode(int mode) override { note("handheld_mode", mode); }
  void apply_controller_support_defaults() override { note("support_defaults"); }
  // Noted as a number: "single_player 1" or "single_player 0".
  void set_single_player_only(bool only) override { note("single_player", only ? 1 : 0); }
  std::string pad_description(int pad) const override { return controller_at(pad).description; }
  joy_con_pair joy_cons_connected(int pad) const override { return controller_at(pad).halves; }

  void list_accounts() override { note("list_accounts"); }
  std::optional<console_user> pick_account() override;
  void open_user(console_user user) override { note("open_user", user); }
  std::string nickname(console_user user) const override;
  bool online_service_available(console_user /*user*/) const override { return online_service; }
  // Tells whether the network is up at this moment; it neither brings it up nor leaves a note.
  bool connect() override { return net_->connected(); }
  // Notes the user but neither the title id nor the password. The confirmation, if there is one,
  // arrives through the answer queue and not in the returned code.
  int log_in(console_user user, std::string_view title_id, std::string_view password) override;
  int log_out(console_user user) override {
    note("log_out", user);
    return logout_code;
  }

  void post_score(console_user user, std::string_view id, int milliseconds) override {
    note("score", user, id, milliseconds);
  }
  // The nickname is noted, but the contents of the record are not.
  void post_common_data(console_user user, std::string_view nickname,
                        const common_data& /*record*/) override {
    note("common_data", user, nickname);
  }
  void get_scores(console_user user, std::string_view id, rank_mode mode, int rows,
                  int offset) override;
  // Splits the code at the thousands: 12345 gives 12 and 345.
  error_code_info error_info(int error) const override { return {error / 1000, error % 1000}; }
  void show_error(int error) override { note("show_error", error); }

  void commit_save_data() override { note("commit"); }

  std::map<int, controller> controllers;
  // How many of the next calls to pick_account give no user. With 2, the first two are cancelled
  // and the third returns picker_choice.
  int picker_cancellations = 0;
  console_user picker_choice = 0;
  // While this is false, get_scores is noted but never answered, so whoever waits for scores must
  // cope with silence.
  bool online_service = false;
  // Any value but 0 is returned by log_in as it is, and no confirmation is posted.
  int login_code = 0;
  int logout_code = 0;
  scripted_board board;

 private:
  controller controller_at(int pad) const;

  answer_queue* answers_;
  scripted_network* net_;
};

}  // namespace quorbel
