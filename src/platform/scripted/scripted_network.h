#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/answer_queue.h"
#include "platform/network.h"

namespace quorbel {

// A network that notes what is sent and delivers what it is told to. It starts offline.
class scripted_network final : public network {
 public:
  struct sent_datagram {
    socket_id socket = 0;
    endpoint to;
    std::vector<std::uint8_t> bytes;
  };

  explicit scripted_network(answer_queue& answers) : answers_(&answers) {}

  bool connected() const override { return online; }
  void look_up(std::string_view name) override;
  std::optional<socket_id> open_socket() override;
  void close_socket(socket_id socket) override { open_sockets.erase(socket); }
  bool send(socket_id socket, endpoint to, std::span<const std::uint8_t> bytes) override;

  // The datagram reaches every open socket in the next frame.
  void deliver(endpoint sender, const std::vector<std::uint8_t>& bytes);

  bool online = false;
  std::map<std::string, ip_address, std::less<>> hosts;  // other names are not found

  std::vector<std::string> names_looked_up;
  std::vector<sent_datagram> sent;
  std::set<socket_id> open_sockets;

 private:
  answer_queue* answers_;
  socket_id last_socket_ = 0;
};

}  // namespace quorbel
