// A datagram from a time server that was asked. Whatever it holds, it is either no time at all or
// a moment within the two eras that a reply can name.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/network_time.h"

using namespace quorbel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The count from 1900 is read as running from 1968 to 2104, across the turn of its era in 2036.
  constexpr double first = 0x1p31 - 2208988800;
  constexpr double last = 0x1p32 + first;
  const std::optional<double> time = ntp_time_in({data, size});
  if (time && !(std::isfinite(*time) && *time >= first && *time < last)) {
    std::fprintf(stderr, "The reply gave the time %f\n", *time);
    std::abort();
  }
  const bool is_reply = size >= 48 && (data[0] & 7) == 4 && data[1] != 0;
  if (time && !is_reply) {
    std::fprintf(stderr, "A time from what is not a server's reply\n");
    std::abort();
  }
  return 0;
}
