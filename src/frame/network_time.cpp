/*
 * Finds how far the device's clock is from network time. A short-lived object opens a socket and
 * goes from server to server: each try starts a name look-up, its answer sends the request, and
 * the first usable reply sets timestamp_offset and removes the object. Without a connection or a
 * socket it goes at once and leaves the offset empty.
 */
#include "frame/network_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "frame/globals.h"
#include "frame/services.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr double seconds_in_day = 86400;

// SNTP, as RFC 4330 has it.
constexpr std::uint16_t ntp_port = 123;
constexpr std::size_t packet_size = 48;
constexpr std::array<std::uint8_t, packet_size> request = {0xe3, 16};  // version 4, a client
constexpr std::array<std::string_view, 4> ntp_servers = {"0.pool.ntp.org", "1.pool.ntp.org",
                                                         "2.pool.ntp.org", "3.pool.ntp.org"};

// The most significant byte comes first: 1, 2 gives 1 * 256 + 2 = 258. The six bytes of a time
// stamp still fit a double exactly.
double big_endian(std::span<const std::uint8_t> bytes) {
  double value = 0;
  for (const std::uint8_t byte : bytes) value = value * 256 + byte;
  return value;
}

// Asks the time servers in turn until one answers, sets timestamp_offset and goes.
struct ntp_handler : object<ntp_handler, services> {
  enum : timer_id { send_ntp_request };
  static constexpr int most_tries = 10;
  static constexpr double timeout = seconds(0.5);

  std::optional<socket_id> socket;
  int tries_made = 0;
  // The addresses a request has gone to. Datagrams from others are dropped.
  std::vector<endpoint> asked;

  void create(world& w) override {
    globals(w).timestamp_offset.reset();
    if (devices(w).net().connected()) socket = devices(w).net().open_socket();
    if (socket) {
      ask_next_server(w);
    } else {
      w.remove(*this);
    }
  }

  void on_timer(world& w, timer_id /*timer*/) override { ask_next_server(w); }

  void on_answer(world& w, const answer& news) override {
    if (const auto* found = news.as<name_looked_up>()) send_to(w, *found);
    if (const auto* datagram = news.as<datagram_received>()) receive(w, *datagram);
  }

  void on_removed(world& w) override {
    if (socket) devices(w).net().close_socket(*socket);
  }
  void game_ended(world& w) override { w.remove(*this); }

 private:
  // The request leaves when the server's name has been looked up, which no frame waits for.
  void ask_next_server(world& w) {
    // The servers are taken in rotation, so the tenth and last try, 9 % 4 = 1, goes to the second
    // one.
    const std::string_view server = ntp_servers.at(tries_made++ % ntp_servers.size());
    devices(w).log().write(fmt::format("Getting NTP time from {}", server));
    network& net = devices(w).net();
    net.look_up(server);
    // After the last try no timer is set, but the socket stays open for a late reply.
    if (tries_made < most_tries && net.connected()) timers.set(send_ntp_request, timeout);
  }

  void send_to(world& w, const name_looked_up& found) {
    if (!socket || !found.address || std::ranges::count(ntp_servers, found.name) == 0) return;
    const endpoint server{*found.address, ntp_port};
    if (devices(w).net().send(*socket, server, request)) asked.push_back(server);
  }

  void receive(world& w, const datagram_received& datagram) {
    if (datagram.socket != socket || std::ranges::count(asked, datagram.sender) == 0) return;
    const std::optional<double> network_time = ntp_time_in(datagram.bytes);
    if (!network_time) return;

    const double device_time = devices(w).clock().universal_time();
    // Added to the device's time it gives network time: a device 100 seconds slow gets +100.
    globals(w).timestamp_offset = *network_time - device_time;
    devices(w).log().write(fmt::format("System clock: {} NTP clock: {} Difference: {:.2f} seconds",
                                       to_text(date_time_at(device_time)),
                                       to_text(date_time_at(*network_time)),
                                       *network_time - device_time));
    // This leads to on_removed, which closes the socket.
    w.remove(*this);
  }
};

QUORBEL_OBJECT(ntp_handler);

}  // namespace

bool clock_is_wrong(const world& w) {
  // With no offset known the difference counts as 0, so the clock passes as right. Otherwise more
  // than a day either way is wrong.
  return std::abs(globals(w).timestamp_offset.value_or(0)) > seconds_in_day;
}

// Yields seconds since 1970, or nothing for a packet that is short, not from a server, a refusal
// or without a time. A stamp of 10 lies in the lower half of the count and gives 10 + 4294967296 -
// 2208988800 = 2085978506, which is in 2036.
std::optional<double> ntp_time_in(std::span<const std::uint8_t> packet) {
  constexpr unsigned mode_bits = 7;
  constexpr unsigned server_mode = 4;
  constexpr int refusal = 0;  // in place of a stratum
  constexpr double era = 0x1p32;
  constexpr double seconds_before_1970 = 2208988800;

  if (packet.size() < packet_size || (packet[0] & mode_bits) != server_mode) return std::nullopt;
  // Bytes 40 to 43 hold whole seconds and the next two the top of the fraction, hence the division
  // by 65536.
  const double stamp = big_endian(packet.subspan(40, 6)) / 0x1p16;
  if (packet[1] == refusal || stamp == 0) return std::nullopt;
  // The count from 1900 starts again in 2036, so its lower half stands for the years after that.
  return (stamp < era / 2 ? stamp + era : stamp) - seconds_before_1970;
}

}  // namespace quorbel
