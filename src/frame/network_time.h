#pragma once

namespace quorbel {

class world;

// Whether the device's clock is known to be more than a day away from the network's.
bool clock_is_wrong(const world& w);

}  // namespace quorbel
