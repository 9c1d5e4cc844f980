#pragma once

#include <cstdint>

#include "engine/object.h"

namespace quorbel {

// Nearer than everything else in a room.
inline constexpr int transition_depth = -7;

// A wipe in uncovers the view and a wipe out covers it, beginning at the side named.
enum class wipe : std::uint8_t { in_right, in_left, out_right, out_left };

// The effects that hide a change of room. It never changes the room: the caller fires an out
// effect, which leaves the view covered, and waits on a timer of its own.
class transitions : public object<transitions> {
 public:
  // Cells open, spreading from the hero or, without one, from the middle of the view.
  void transition_in(world& w) const;

  // Cells close from the middle outward, within 60 frames.
  void transition_out(world& w) const;

  // Spinning shapes fill the view from the edges inward.
  void spin_transition_out(world& w) const;

  // Takes 30 frames. A room runs each of the four at most once.
  void start_wipe(world& w, wipe which);

 private:
  std::uint8_t wipes_run_ = 0;
};

// The room's controller, woken if a freeze has put it to sleep and made if there is none.
transitions& room_transitions(world& w);

}  // namespace quorbel
