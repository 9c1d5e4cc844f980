/*
 * Feeds a world the answers of its platform before each step, and lets code that holds only the
 * world reach that platform.
 */
#include "platform/platform.h"

#include <stdexcept>
#include <utility>

#include "engine/world.h"

namespace quorbel {
namespace {

struct platform_link {
  platform* target = nullptr;
};

}  // namespace

void platform::run_frame(world& w, const input_state& held) {
  poll();
  // Saves queue their answers separately. Joining them here lets this very step see them.
  for (save_answer& ended : saves.take_answers()) answers.post(std::move(ended));
  for (answer& news : answers.take_all()) w.post(std::move(news));
  w.step(held);
}

void attach(world& w, platform& target) { w.state<platform_link>().target = &target; }

platform& devices(const world& w) {
  platform* target = w.state<platform_link>().target;
  if (target == nullptr) throw std::logic_error("this world has no platform attached");
  return *target;
}

}  // namespace quorbel
