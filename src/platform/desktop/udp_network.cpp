/*
 * Carries datagrams over SDL_net and looks names up on threads of their own. Nothing is reported
 * from those threads: poll, called regularly, collects finished look-ups and arrived datagrams and
 * posts them as answers. Addresses and ports are in host order outside this code and are swapped
 * at each call to the network.
 */
#include "platform/desktop/udp_network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace quorbel {
namespace {

constexpr int no_channel = -1;
constexpr int longest_datagram = 2048;
constexpr int most_datagrams_a_frame = 16;  // so that a flood cannot stall the game

// SDL's own look-up is not safe beside another one.
name_looked_up resolve(const std::string& name) {
  addrinfo wanted{};
  // Asking for version 4 alone is what lets the result be copied into a sockaddr_in below.
  wanted.ai_family = AF_INET;
  wanted.ai_socktype = SOCK_DGRAM;
  addrinfo* first = nullptr;
  // A failure is an answer too, with the name but no address.
  if (getaddrinfo(name.c_str(), nullptr, &wanted, &first) != 0) return {name, std::nullopt};

  const owned<addrinfo, freeaddrinfo> found(first);
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof address);
  return {name, ntohl(address.sin_addr.s_addr)};
}

bool leads_outside(const ifaddrs& link) {
  return link.ifa_addr != nullptr && link.ifa_addr->sa_family == AF_INET &&
         (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

udp_network::~udp_network() {
  // The sockets must be closed while SDL_net still runs. Left to the member's own destructor, they
  // would close after SDLNet_Quit.
  sockets_.clear();
  SDLNet_Quit();
}

bool udp_network::connected() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;

  const owned<ifaddrs, freeifaddrs> links(first);
  for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
    if (leads_outside(*link)) return true;
  }
  return false;
}

// A look-up cannot be interrupted, so its thread shares nothing and nobody waits for it.
void udp_network::look_up(std::string_view name) {
  std::packaged_task task(resolve);
  // The future is taken before the task moves away. Unlike one from std::async, it does not block
  // when it is destroyed.
  look_ups_.push_back(task.get_future());
  std::thread(std::move(task), std::string(name)).detach();
}

std::optional<socket_id> udp_network::open_socket() {
  // Port 0 lets the system choose a free one, which port_of reports.
  auto* const opened = SDLNet_UDP_Open(0);
  if (opened == nullptr) return std::nullopt;
  // Ids count up from 1 and are not reused after a socket closes.
  sockets_[++last_socket_].reset(opened);
  return last_socket_;
}

bool udp_network::send(socket_id socket, endpoint to, std::span<const std::uint8_t> bytes) {
  const auto found = sockets_.find(socket);
  if (found == sockets_.end()) return false;

  // SDL_net wants a pointer to writable bytes, so they are copied.
  std::vector<std::uint8_t> writable(bytes.begin(), bytes.end());
  UDPpacket packet{};
  packet.data = writable.data();
  packet.len = packet.maxlen = static_cast<int>(writable.size());
  packet.address = {htonl(to.address), htons(to.port)};
  return SDLNet_UDP_Send(found->second.get(), no_channel, &packet) == 1;
}

void udp_network::poll(answer_queue& answers) {
  for (std::future<name_looked_up>& look_up : look_ups_) {
    if (look_up.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      answers.post(look_up.get());
    }
  }
  // Calling get has left the finished futures invalid, which marks them for removal.
  std::erase_if(look_ups_, [](const auto& look_up) { return !look_up.valid(); });

  for (const auto& [id, socket] : sockets_) {
    std::array<std::uint8_t, longest_datagram> buffer{};
    UDPpacket packet{};
    packet.data = buffer.data();
    packet.maxlen = longest_datagram;
    // The limit holds for each socket, so two sockets can bring 32 datagrams in one poll. The rest
    // wait for the next.
    for (int count = 0; count < most_datagrams_a_frame; ++count) {
      if (SDLNet_UDP_Recv(socket.get(), &packet) != 1) break;
      const endpoint sender{ntohl(packet.address.host), ntohs(packet.address.port)};
      // The bytes are copied out because the next datagram overwrites the buffer.
      answers.post(datagram_received{id, sender, {buffer.begin(), buffer.begin() + packet.len}});
    }
  }
}

// Throws std::out_of_range for a socket that is not open.
std::uint16_t udp_network::port_of(socket_id socket) const {
  return ntohs(SDLNet_UDP_GetPeerAddress(sockets_.at(socket).get(), no_channel)->port);
}

}  // namespace quorbel
