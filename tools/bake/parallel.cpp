/*
 * Runs `work` for the indices below `count` on the calling thread and on helpers drawn from one
 * process-wide budget, so nested loops share the limit. After a failure no new index is handed
 * out, running work finishes, and the failure with the lowest index is rethrown.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace quorbel::bake {
namespace {

// The hardware count may be reported as 0, giving -1, which `take_spare_thread` treats as none.
std::atomic<int> spare_threads = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool take_spare_thread() {
  int spare = spare_threads;
  while (spare > 0) {
    if (spare_threads.compare_exchange_weak(spare, spare - 1)) return true;
  }
  return false;
}

}  // namespace

void set_thread_limit(int threads) { spare_threads = std::max(threads, 1) - 1; }

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  const auto work_on_next = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      failures[index] = std::current_exception();
      next = count;
    }
    return true;
  };

  std::vector<std::jthread> crew;
  do {
    while (next + crew.size() + 1 < count && take_spare_thread()) {
      crew.emplace_back([&] {
        while (work_on_next()) {
        }
        ++spare_threads;
      });
    }
  } while (work_on_next());

  // While this thread only waits, another loop may use its place.
  ++spare_threads;
  // Joins the helpers, after which nothing writes to `failures`.
  crew.clear();
  --spare_threads;

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace quorbel::bake
