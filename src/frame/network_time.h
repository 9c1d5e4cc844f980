#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quorbel {

class world;

// Whether the device's clock is known to be more than a day away from the network's.
bool clock_is_wrong(const world& w);

// Seconds since 1970, if the datagram is a time server's reply that tells the time.
std::optional<double> ntp_time_in(std::span<const std::uint8_t> packet);

}  // namespace quorbel
