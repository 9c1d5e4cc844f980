#pragma once

#include <cstdint>
#include <string>

#include "stage/conversation.h"

namespace quorbel {

// The child who has no words, only a screech.
inline constexpr int possum_child = 6;

// Which child waits at the end of a stage; stage 0 is the tutorial.
int baby_type_for(int stage, bool possum_mode);

// The goal: the day's runaway child. The hero does the walking and the dancing; the child holds
// the conversation between the two.
struct baby : object<baby>, dialog_listener {
  enum class pose : std::uint8_t { stand, jump, crouch };

  static constexpr timer_id start_baby_dialog = 0;

  static void describe(kind<baby>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void dialog_closed(world& w) override;

  // The hero stands beside it. After the conversation, if there is one, he is told to finish_stage.
  void start_baby_dialog_in(double frames) { timers.set(start_baby_dialog, frames); }

  void show(pose next);

  bool left = true;
  std::string dialog_text = "DEFAULT";  // for a room that is no day's stage
  bool launches_rocket = false;         // shut in a rocket chamber: its conversation sets it off
  int baby_type_number = 1;
  bool dialog_complete = false;
};

}  // namespace quorbel
