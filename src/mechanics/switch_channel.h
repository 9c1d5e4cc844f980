#pragma once

#include <cstdint>

#include "engine/kind.h"
#include "engine/world.h"

// Switches reach what they drive through numbered channels. Nothing is wired in advance: a switch
// looks for whatever carries its number at the moment it fires. Each number has a colour and an
// emblem, so that a player sees what belongs together.

namespace quorbel {

inline constexpr int highest_channel = 99;

// The frame that shows a channel, in any sprite that has one frame for each of their looks.
constexpr int channel_frame(int channel) {
  constexpr int looks = 10;
  return channel % looks;
}

// For something whose own picture does not show its channel.
void draw_channel_badge(canvas& c, int channel, point centre);

// What a timer button sets off. A type joins by deriving from this beside object<>, and by calling
// channel_setting() in its describe().
class timed_device {
 public:
  // The last of these that a channel holds says how long its button stays down.
  enum class sort : std::uint8_t { rocket_hatch, door, timer_block, balloon_hatch };

  template <class T>
  static void channel_setting(kind<T>& k) {
    k.setting("button_number", &timed_device::button_number, 0, highest_channel);
  }

  virtual sort device_sort() const = 0;
  virtual void set_off(world& w) = 0;

  int button_number = 0;

 protected:
  ~timed_device() = default;
};

}  // namespace quorbel
