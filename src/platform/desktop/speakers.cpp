/*
 * Passes sound commands from the game to a mixer that lives wholly on its own thread. The two
 * share only the waiting list, under a lock.
 */
#include "platform/desktop/speakers.h"

#include <utility>

#include "platform/desktop/mixer.h"

namespace quorbel {

void speakers::start(const std::string& content_folder) {
  if (!subsystem_.emplace(SDL_INIT_AUDIO).running()) {
    SDL_Log("No sound: %s", SDL_GetError());
    return;
  }
  thread_ = std::jthread(
      [this, content_folder](const std::stop_token& closing) { serve(closing, content_folder); });
}

void speakers::send(std::span<const sound_command> commands) {
  // Before start there is no subsystem yet, and commands are kept. Once it has failed, they are
  // dropped, as no thread would ever empty the list.
  const bool silent = subsystem_ && !subsystem_->running();
  if (silent || commands.empty()) return;

  const std::scoped_lock lock(guard_);
  waiting_.insert(waiting_.end(), commands.begin(), commands.end());
  arrival_.notify_one();
}

void speakers::serve(const std::stop_token& closing, const std::string& content_folder) {
  mixer device(content_folder);
  while (true) {
    std::unique_lock lock(guard_);
    // False only when closing is asked for and nothing waits, so commands already sent are still
    // carried out.
    if (!arrival_.wait(lock, closing, [&] { return !waiting_.empty(); })) return;
    const std::vector<sound_command> commands = std::exchange(waiting_, {});
    lock.unlock();

    for (const sound_command& command : commands) device.carry_out(command);
  }
}

}  // namespace quorbel
