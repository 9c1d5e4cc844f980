#pragma once

#include <optional>

#include "platform/consoles.h"

namespace quorbel {

class world;
struct save_answer;

// Requests, which the global controller starts in its next step. Several become one.
void save_game(world& w);
void load_game(world& w);

// The global controller's saves and loads. Nothing starts while anything runs, and nothing is
// saved until the file has been read: a save that comes too early loads first.
class save_queue {
 public:
  bool try_to_save = false;
  bool try_to_load = false;

  void step(world& w) {
    if ((try_to_save || try_to_load) && !saveid_ && !loadid_) start_requests(w);
  }
  void hear(world& w, const save_answer& ended);

  // When the game quits: waits until whatever runs or was asked to be saved is on the disk.
  void finish(world& w);

 private:
  void start_requests(world& w);
  void start_save(world& w);
  void start_load(world& w);
  void end_load(world& w, const save_answer& ended);
  void wait_for_answers(world& w);

  std::optional<int> saveid_;
  std::optional<int> loadid_;
  bool file_read_ = false;
  console_user reader_ = no_user;  // each Xbox user has a file of his own
};

}  // namespace quorbel
