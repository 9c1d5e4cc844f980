/*
 * Tests services that run beside the game: asking a time server, keeping a Switch account logged
 * in, following its controllers and tending a store. The tests script what a device will answer,
 * run frames so that the game can act on it, then look at the recorded calls, the log or the
 * game's state. A time reply counts only once the server has been asked, so those tests run frames
 * before they deliver one.
 */
#include <gmock/gmock.h>

#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/network_time.h"
#include "frame/pad_tracker.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

struct network_time : testing::Test {
  static constexpr endpoint server{loopback_address, 123};

  network_time() {
    net.online = true;
    // Just this one name resolves. That is why ten lookups in turn lead to only three packets in
    // the first test.
    net.hosts = {{"1.pool.ntp.org", server.address}};
    game.enter("size 960 540\nplace ntp_handler 0 0");
  }

  static std::vector<std::uint8_t> reply(double seconds_since_1970) {
    std::vector<std::uint8_t> bytes(48);
    bytes[0] = 0x24;
    bytes[1] = 2;
    // The NTP field counts seconds from 1900 in 32 bits, followed here by 16 bits of fraction.
    // Writing six bytes drops whatever lies above: the start of 2040 is 4417977600 seconds, which
    // goes out as 4417977600 - 4294967296 = 123010304.
    const auto stamp = static_cast<std::uint64_t>((seconds_since_1970 + 2208988800) * 65536);
    for (int i = 0; i < 6; ++i) bytes[45 - i] = static_cast<std::uint8_t>(stamp >> (8 * i));
    return bytes;
  }

  std::optional<double> offset_after(endpoint sender, const std::vector<std::uint8_t>& bytes) {
    net.deliver(sender, bytes);
    game.run(1);
    return globals(game.w).timestamp_offset;
  }

  double now() { return game.devices.clock().universal_time(); }

  test_game game;
  scripted_network& net = game.devices.net();
};

TEST_F(network_time, asks_ten_times_in_turn_and_still_takes_a_late_reply_after_2036) {
  game.devices.clock().set({.year = 2040});
  game.run(400);
  EXPECT_EQ(net.names_looked_up.size(), 10);
  ASSERT_EQ(net.sent.size(), 3);
  EXPECT_EQ(net.sent[0].to, server);
  EXPECT_EQ(net.sent[0].bytes.size(), 48);
  EXPECT_EQ(net.sent[0].bytes[0], 0xe3);

  // One frame passes between building the reply and reading it, about 0.017 seconds, which the
  // tolerance of 0.02 covers.
  EXPECT_NEAR(offset_after(server, reply(now() + 90000.5)).value_or(0), 90000.5, 0.02);
  EXPECT_TRUE(clock_is_wrong(game.w));
  EXPECT_TRUE(net.open_sockets.empty());
}

TEST_F(network_time, waits_on_through_anything_but_an_asked_servers_reply) {
  const auto good = reply(now() - 10800);
  const auto with = [&](int at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  EXPECT_FALSE(offset_after(server, good)) << "not asked yet";
  game.run(40);
  // From here on each reply differs from the good one in a single respect: address, port, length,
  // first byte or second byte.
  EXPECT_FALSE(offset_after({server.address + 1, 123}, good));
  EXPECT_FALSE(offset_after({server.address, 124}, good));
  EXPECT_FALSE(offset_after(server, {good.begin(), good.end() - 1}));
  EXPECT_FALSE(offset_after(server, with(0, 0xe3))) << "a request";
  EXPECT_FALSE(offset_after(server, with(1, 0))) << "a refusal";
  // The good reply is still taken, so the refused ones did not end the wait. It was built 47
  // frames earlier, about 0.8 seconds, hence the tolerance of 1.
  EXPECT_NEAR(offset_after(server, good).value_or(0), -10800, 1);
  EXPECT_FALSE(clock_is_wrong(game.w));
}

TEST(switch_watchdog, logs_in_three_times_a_period_until_the_server_confirms) {
  test_game game(operating_system::nintendo_switch);
  game.enter("size 960 540");
  scripted_switch& console = *game.devices.nintendo_switch();
  const auto logins = [&] { return std::ranges::count(console.calls, "log_in 0"); };
  // Logins made while the game started must not be counted.
  console.calls.clear();
  console.online_service = true;
  console.login_code = 5;
  game.run(200);
  EXPECT_EQ(logins(), 0) << "the network is down";

  game.devices.net().online = true;
  game.run(1580);
  EXPECT_EQ(logins(), 3);
  EXPECT_TRUE(accounts(game.w).switch_disconnected);

  console.login_code = 0;
  game.run(200);
  EXPECT_EQ(logins(), 4);
  EXPECT_FALSE(accounts(game.w).switch_disconnected);
  // The count is 1 although four logins were made, so the fourth is the first of a new period. A
  // later period without a login brings it to 0.
  EXPECT_EQ(accounts(game.w).call_count, 1);
  game.run(720);
  EXPECT_EQ(accounts(game.w).call_count, 0);
}

TEST(switch_watchdog, logs_score_rows_whatever_their_names_and_a_refused_logout) {
  test_game game(operating_system::nintendo_switch);
  game.devices.answers.post(
      online_event{.id = online_event::scores, .rows = {{3, 1500, "A\n\xff"}}});
  game.run(1);
  // The line break must appear escaped. The expected text stops before the last byte of the name,
  // which is not valid UTF-8, so its form in the log is left open.
  EXPECT_TRUE(game.devices.log().mentions(R"("rows":[{"rank":3,"score":1500,"name":"A\n)"));

  game.devices.nintendo_switch()->logout_code = 7;
  gameserver_logout(game.w);
  EXPECT_TRUE(game.devices.log().mentions("logout failed - 7"));
}

TEST(switch_pads, a_pair_is_tracked_until_both_halves_are_gone) {
  test_game game(operating_system::nintendo_switch);
  // Sets what the console shows for pad 3 before posting the news, since the game may look at both
  // when the frame runs.
  const auto report = [&](auto news, joy_con_pair halves) {
    game.devices.nintendo_switch()->controllers[3] = {"Joy-Con", halves};
    game.devices.answers.post(news);
    game.run(1);
    return game.count("pad_tracker");
  };
  EXPECT_EQ(report(pad_connected{3}, {true, false}), 1);
  EXPECT_EQ(report(pad_connected{3}, {true, true}), 1);

  game.enter("size 960 540");
  input_state held;
  held.pads[3].stick.x = -0.5;
  game.run(1, held);
  EXPECT_EQ(globals(game.w).playing_index, 3);

  EXPECT_EQ(report(pad_lost{3}, {false, true}), 1);
  EXPECT_EQ(report(pad_lost{3}, {false, false}), 0);
}

TEST(store, is_tended_through_a_pause_and_shut_down_at_the_end) {
  test_game game;
  game.devices.has_store = true;
  game.enter("stage Forest\nplace steam_global 0 0\npanel 0 0\n.S.\n###");
  game.run(5, {key::escape});
  ASSERT_TRUE(globals(game.w).game_paused);
  game.w.end_game();
  // Five frames gave five updates, so the pause did not hold them up.
  EXPECT_EQ(game.devices.store()->updates, 5);
  EXPECT_THAT(game.devices.store()->calls, testing::ElementsAre("shut_down"));
}

}  // namespace
}  // namespace quorbel
