// The time check from the first room to a server and back, over the desktop's real sockets.

#include <gtest/gtest.h>

#include <thread>

#include "frame/globals.h"
#include "platform/desktop/udp_network.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

constexpr std::uint16_t ntp_port = 123;

// Every name leads to this machine, and the time port, which only root may open, to `server_port`.
struct loopback_network final : network {
  bool connected() const override { return true; }
  // The answer is queued at once, and no real name service is asked.
  void look_up(std::string_view name) override {
    answers.post(name_looked_up{std::string(name), loopback_address});
  }
  std::optional<socket_id> open_socket() override { return real.open_socket(); }
  void close_socket(socket_id socket) override { real.close_socket(socket); }
  bool send(socket_id socket, endpoint to, std::span<const std::uint8_t> bytes) override {
    // A packet for any other port is refused before the real socket is touched. One for the time
    // port goes to the test server's port instead.
    return to.port == ntp_port && real.send(socket, {to.address, server_port}, bytes);
  }

  void poll() {
    // Arrivals go through a queue of their own so that the sender can be rewritten before the game
    // sees it. The server's port becomes the time port again, while a stranger keeps its own and
    // can be told apart.
    answer_queue arrivals;
    real.poll(arrivals);
    for (const answer& news : arrivals.take_all()) {
      datagram_received datagram = *news.as<datagram_received>();
      if (datagram.sender.port == server_port) datagram.sender.port = ntp_port;
      answers.post(datagram);
    }
  }

  // This is the platform's own queue, so what is posted here reaches the game with the platform's
  // other answers.
  answer_queue& answers;
  // The system chooses the port, so the test fills this in after opening the server's socket and
  // before the game starts.
  std::uint16_t server_port = 0;
  udp_network real;

  explicit loopback_network(answer_queue& queue) : answers(queue) {}
};

struct loopback_platform final : platform {
  wall_clock& clock() override { return rest.clock(); }  // it stands still
  storage& files() override { return rest.files(); }
  network& net() override { return loopback; }
  pad_motors& motors() override { return rest.motors(); }
  debug_log& log() override { return rest.log(); }
  void poll() override { loopback.poll(); }

  scripted_platform rest;
  loopback_network loopback{answers};
};

std::vector<std::uint8_t> reply_of(std::uint32_t seconds_since_1900) {
  std::vector<std::uint8_t> bytes{0x24, 2};
  bytes.resize(48);
  // The seconds go into bytes 40 to 43 with the highest byte first: i = 0 puts the lowest byte at
  // 43 and i = 3 the highest at 40.
  for (int i = 0; i < 4; ++i)
    bytes[43 - i] = static_cast<std::uint8_t>(seconds_since_1900 >> 8 * i);
  return bytes;
}

TEST(network_time_on_loopback, takes_the_servers_time_and_not_a_strangers) {
  constexpr std::uint32_t start_of_2030 = 4102444800;
  udp_network remote;
  const socket_id server = remote.open_socket().value();
  const socket_id stranger = remote.open_socket().value();
  loopback_platform device;
  device.loopback.server_port = remote.port_of(server);
  // The device's clock shows the same moment as start_of_2030 and does not advance, so the offset
  // comes out as exactly the 90000 seconds the server adds.
  device.rest.clock().set({.year = 2030, .month = 1, .day = 1, .hour = 0});

  world w = start_game(test_rooms(), device);
  // The loop ends once an offset is known. The frame limit keeps a lost reply from hanging the
  // test, and the short sleep gives the sockets time to deliver.
  for (int frame = 0; frame < 30000 && !globals(w).timestamp_offset; ++frame) {
    device.run_frame(w);
    answer_queue requests;
    remote.poll(requests);
    for (const answer& news : requests.take_all()) {
      const datagram_received& request = *news.as<datagram_received>();
      EXPECT_EQ(request.bytes.size(), 48);
      // The wrong replies are sent first: one from a stranger, whose time would give an offset of
      // 0, and an empty one from the right server. Neither may be taken or stop the game from
      // accepting the good reply after them.
      remote.send(stranger, request.sender, reply_of(start_of_2030));
      remote.send(server, request.sender, {});
      remote.send(server, request.sender, reply_of(start_of_2030 + 90000));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(globals(w).timestamp_offset, 90000);
}

}  // namespace
}  // namespace quorbel
