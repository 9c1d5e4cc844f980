/*
 * Runs saves and loads as a chain of futures: each operation first waits for the one started
 * before it, so the vault they share serves one at a time. By default an operation ends inside the
 * call that starts it; in the background it gets a thread of its own. take_answers collects from
 * the front, so answers come out in the order of their ids.
 */
#include "platform/save_service.h"

#include <chrono>
#include <deque>
#include <future>
#include <utility>

#include "platform/save_vault.h"

namespace quorbel {

struct save_service::work {
  template <class Operation>
  int start(Operation operation) {
    const int id = ++last_id;
    auto before = started.empty() ? std::shared_future<save_answer>() : started.back();
    auto run = [id, before, operation = std::move(operation)] {
      if (before.valid()) before.wait();
      save_answer ended = operation();
      ended.id = id;
      return ended;
    };
    started.emplace_back(
        std::async(in_background ? std::launch::async : std::launch::deferred, run));
    // A deferred task runs only when it is waited for. Until then wait_for reports it as deferred,
    // not ready, and take_answers would stop there.
    if (!in_background) started.back().wait();
    return id;
  }

  save_vault vault;
  // Declared after the vault so that it is destroyed first: letting go of the last future of an
  // async task waits for its thread, which still uses the vault.
  std::deque<std::shared_future<save_answer>> started;
  int last_id = 0;
  bool in_background = false;
};

save_service::save_service() : work_(std::make_unique<work>()) {}
save_service::~save_service() = default;

void save_service::work_in_background() { work_->in_background = true; }

// The slot is copied, but its file name is only a view: those characters, like the storage, must
// last until the operation ends.
int save_service::start_save(storage& files, const save_slot& slot, std::string bytes) {
  return work_->start([&vault = work_->vault, &files, slot, bytes = std::move(bytes)] {
    return vault.save(files, slot, bytes);
  });
}

int save_service::start_load(storage& files, const save_slot& slot) {
  return work_->start([&vault = work_->vault, &files, slot] { return vault.load(files, slot); });
}

std::vector<save_answer> save_service::take_answers() {
  std::vector<save_answer> ended;
  auto& started = work_->started;
  while (!started.empty() &&
         started.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    ended.push_back(started.front().get());
    started.pop_front();
  }
  return ended;
}

void save_service::finish() {
  if (!work_->started.empty()) work_->started.back().wait();
}

}  // namespace quorbel
