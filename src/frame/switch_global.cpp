/*
 * Watches the Switch's connection and logs the user in again after a loss. step notices a lost
 * network and hear_game_server a dropped login; both set switch_disconnected and start the retry
 * timer. From then on retry renews its own timer until it finds the flag cleared. Two more timers
 * renew themselves, one to give back the used logins and one to let the count of online answers
 * sink.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "frame/accounts.h"
#include "frame/services.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

std::string as_json(const online_event& event) {
  using json = nlohmann::ordered_json;
  // The ordered kind of JSON keeps the fields in the order written here. The rows are added for
  // scores alone.
  json fields{{"id", event.id},
              {"status", event.status},
              {"error", event.error},
              {"userid", event.userid},
              {"user_index", event.user_index}};
  if (event.id == online_event::scores) {
    fields["mode"] = static_cast<int>(event.mode);
    json& rows = fields["rows"] = json::array();
    for (const board_row& row : event.rows) {
      rows.push_back({{"rank", row.rank}, {"score", row.score}, {"name", row.name}});
    }
  }
  // Names come from the network, and need not be UTF-8.
  return fields.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// The Switch's watchdog: it logs in again, at a limited rate, when the connection is lost, and
// counts the online answers so that the screens can ration their requests.
struct switch_global : object<switch_global, services> {
  enum : timer_id { retry_gameserver_login = 3, reset_login_retries = 4, decay_call_count = 6 };

  static constexpr int most_logins = 3;  // in one period
  static constexpr int login_period = 1800;
  static constexpr int wait_after_network_loss = 120;
  static constexpr int wait_after_drop = 6;
  // Three logins 180 apart are used up well within a period of 1800, and later retries wait for
  // the reset.
  static constexpr int wait_between_logins = 180;
  static constexpr int decay_frames = 360;

  int switch_connect_timeout = 0;  // logins made in this period

  void create(world& w) override {
    if (devices(w).nintendo_switch() == nullptr) w.remove(*this);
    timers.set(reset_login_retries, login_period);
    timers.set(decay_call_count, decay_frames);
  }

  void step(world& w) override {
    bool& disconnected = accounts(w).switch_disconnected;
    if (!has_online_service(w)) {
      // Without the online service there is nothing to return to. Clearing the flag also ends a
      // running series of retries.
      disconnected = false;
    } else if (!disconnected && !devices(w).net().connected()) {
      disconnected = true;
      timers.set(retry_gameserver_login, wait_after_network_loss);
    }
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == retry_gameserver_login) {
      retry(w);
    } else if (timer == reset_login_retries) {
      // A count below the limit is carried over: after two logins, the next period has one left.
      if (switch_connect_timeout >= most_logins) switch_connect_timeout = 0;
      timers.set(reset_login_retries, login_period);
    } else {
      accounts(w).call_count = std::max(accounts(w).call_count - 1, 0);
      timers.set(decay_call_count, decay_frames);
    }
  }

  void on_answer(world& w, const answer& news) override {
    const auto* event = news.as<online_event>();
    // Answers of other kinds are neither logged nor counted.
    if (event == nullptr) return;
    debug_log& log = devices(w).log();
    log.write("social event: " + as_json(*event));
    log.write(fmt::format("CALL_COUNT: {}", ++accounts(w).call_count));
    if (event->id == online_event::game_server) hear_game_server(w, *event);
  }

 private:
  static bool has_online_service(world& w) {
    return devices(w).nintendo_switch()->online_service_available(accounts(w).user_index);
  }

  void retry(world& w) {
    if (!accounts(w).switch_disconnected) {
      // Connected again: the used logins are given back, and as no timer is set, the retries end.
      switch_connect_timeout = 0;
      return;
    }
    switch_services& console = *devices(w).nintendo_switch();
    // The limit is tested last, so connect is still called when the logins are used up. Only a
    // login itself is counted.
    if (has_online_service(w) && console.connect() && switch_connect_timeout < most_logins) {
      devices(w).log().write(fmt::format("TRYING TO CONNECT: {}", ++switch_connect_timeout));
      console.open_user(accounts(w).user_index);
      gameserver_login(w);
    }
    // Set whether or not a login was made. Its result comes later as an event, and the next retry
    // sees it in the flag.
    timers.set(retry_gameserver_login, wait_between_logins);
  }

  void hear_game_server(world& w, const online_event& event) {
    debug_log& log = devices(w).log();
    log.write("game server event");
    if (event.status == online_event::disconnected) {
      log.write(fmt::format("user logged out: {} ({})", event.userid, event.user_index));
      accounts(w).switch_disconnected = true;
      // A drop reported by the server is retried after 6, much sooner than the 120 after a lost
      // network.
      timers.set(retry_gameserver_login, wait_after_drop);
    } else if (event.status == online_event::logged_in) {
      // Only the flag is cleared here. The retry that is still pending then resets the count.
      accounts(w).switch_disconnected = false;
      log.write(fmt::format("user logged in: {} ({})", event.userid, event.user_index));
    }
  }
};

QUORBEL_OBJECT(switch_global);

}  // namespace quorbel
