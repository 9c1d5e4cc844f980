#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

using ip_address = std::uint32_t;  // version 4, its first number in the top byte
using socket_id = int;

inline constexpr ip_address loopback_address = 0x7f000001;

struct endpoint {
  ip_address address = 0;
  std::uint16_t port = 0;

  bool operator==(const endpoint&) const = default;
};

// The answer to network::look_up.
struct name_looked_up {
  std::string name;
  std::optional<ip_address> address;  // none when the name was not found
};

// An answer for each datagram that reaches an open socket. Anybody may have sent it.
struct datagram_received {
  socket_id socket = 0;
  endpoint sender;
  std::vector<std::uint8_t> bytes;
};

// UDP. No call waits for the network, and neither does the program's exit.
class network {
 public:
  virtual ~network() = default;

  // Whether the device has a connection. It does not try to make one.
  virtual bool connected() const = 0;

  virtual void look_up(std::string_view name) = 0;

  // None when the device has no socket to give. An id is never given twice.
  virtual std::optional<socket_id> open_socket() = 0;
  virtual void close_socket(socket_id socket) = 0;

  // Whether the datagram left the device.
  virtual bool send(socket_id socket, endpoint to, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace quorbel
