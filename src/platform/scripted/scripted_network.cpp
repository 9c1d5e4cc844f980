/*
 * Plays a network from memory: look-ups and incoming datagrams become posts on the answer queue,
 * and accepted sends are kept in a list.
 */
#include "platform/scripted/scripted_network.h"

namespace quorbel {

void scripted_network::look_up(std::string_view name) {
  names_looked_up.emplace_back(name);
  name_looked_up result{std::string(name), std::nullopt};
  const auto host = hosts.find(name);
  // Being offline and an unknown name both leave the address empty; the answer is posted either
  // way.
  if (online && host != hosts.end()) result.address = host->second;
  answers_->post(result);
}

std::optional<socket_id> scripted_network::open_socket() {
  // Ids count up from 1, so the id of a closed socket does not come back.
  open_sockets.insert(++last_socket_);
  return last_socket_;
}

bool scripted_network::send(socket_id socket, endpoint to, std::span<const std::uint8_t> bytes) {
  if (!online || !open_sockets.contains(socket)) return false;
  sent.push_back({socket, to, {bytes.begin(), bytes.end()}});
  return true;
}

void scripted_network::deliver(endpoint sender, const std::vector<std::uint8_t>& bytes) {
  for (const socket_id socket : open_sockets) {
    answers_->post(datagram_received{socket, sender, bytes});
  }
}

}  // namespace quorbel
