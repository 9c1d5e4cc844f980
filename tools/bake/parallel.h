#pragma once

#include <cstddef>
#include <functional>

namespace quorbel::bake {

// How many threads may work at once, over all loops. At first, one for each core.
void set_thread_limit(int threads);

// Calls `work` for each index below `count`. Loops may nest: an inner one takes up the threads
// that fall idle. After an exception no more is begun, and that of the lowest index is rethrown.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace quorbel::bake
