#pragma once

#include <SDL_net.h>

#include <future>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/answer_queue.h"
#include "platform/desktop/sdl.h"
#include "platform/network.h"

namespace quorbel {

class udp_network final : public network {
 public:
  udp_network() { SDLNet_Init(); }
  udp_network(const udp_network&) = delete;
  udp_network& operator=(const udp_network&) = delete;
  ~udp_network() override;

  bool connected() const override;
  void look_up(std::string_view name) override;
  std::optional<socket_id> open_socket() override;
  void close_socket(socket_id socket) override { sockets_.erase(socket); }
  bool send(socket_id socket, endpoint to, std::span<const std::uint8_t> bytes) override;

  // Posts the look-ups that have ended and the datagrams that have come.
  void poll(answer_queue& answers);

  // The port that the system chose for an open socket.
  std::uint16_t port_of(socket_id socket) const;

 private:
  std::map<socket_id, owned<std::remove_pointer_t<UDPsocket>, SDLNet_UDP_Close>> sockets_;
  socket_id last_socket_ = 0;
  std::vector<std::future<name_looked_up>> look_ups_;
};

}  // namespace quorbel
