/*
 * Sends a datagram between two sockets of the same machine and checks that the news about it comes
 * back through polling.
 */
#include "platform/desktop/udp_network.h"

#include <gtest/gtest.h>

#include <thread>

namespace quorbel {
namespace {

template <class Report>
Report await(udp_network& net) {
  // Waits about thirty seconds at the least before giving up. News of other kinds, and whatever
  // follows the match in the same batch, is dropped, so waits must come in the order of the
  // events.
  for (int tries = 0; tries < 30000; ++tries) {
    answer_queue answers;
    net.poll(answers);
    for (const answer& news : answers.take_all()) {
      if (const auto* report = news.as<Report>()) return *report;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  throw std::runtime_error("no answer came");
}

TEST(udp_network, a_datagram_arrives_with_its_sender) {
  udp_network net;
  net.look_up("127.0.0.1");
  EXPECT_EQ(await<name_looked_up>(net).address, loopback_address);

  const socket_id client = net.open_socket().value();
  const socket_id server = net.open_socket().value();
  const std::vector<std::uint8_t> bytes{227, 0, 16};
  // No port was chosen, so the server's is asked for.
  ASSERT_TRUE(net.send(client, {loopback_address, net.port_of(server)}, bytes));

  const auto received = await<datagram_received>(net);
  EXPECT_EQ(received.socket, server);
  EXPECT_EQ(received.sender, (endpoint{loopback_address, net.port_of(client)}));
  EXPECT_EQ(received.bytes, bytes);

  net.close_socket(server);
  // The client is still open, so the refusal comes from the closed sender.
  EXPECT_FALSE(net.send(server, received.sender, bytes));
}

}  // namespace
}  // namespace quorbel
