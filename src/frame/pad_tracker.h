#pragma once

#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "frame/services.h"
#include "platform/consoles.h"

namespace quorbel {

enum class controller_style : std::uint8_t {
  handheld = 1,
  pro = 2,
  joy_con_pair = 4,
  left_joy_con = 8,
  right_joy_con = 16,
};

// The record of one of the Switch's controllers. Whichever the player touches plays the game.
struct pad_tracker : object<pad_tracker, services> {
  int mPadId = 0;
  controller_style mType = controller_style::handheld;
  joy_con_pair mJoyCons;
  bool lost = false;

  void step(world& w) override;
};

// For the Switch's reports of a pad that has come or gone.
void track_pad(world& w, int pad);
void untrack_pad(world& w, int pad);

// For a port that keeps its own list of the pads in play. A pad is in it once.
void AddGamePad(world& w, std::vector<int>& active_pads, int pad);
void RemoveGamePad(world& w, std::vector<int>& active_pads, int pad);

// A button is held, or the stick is pushed well to one side.
bool pad_in_use(const input_edges& input, int pad);

}  // namespace quorbel
