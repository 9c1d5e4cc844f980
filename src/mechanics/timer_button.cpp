#include <algorithm>
#include <optional>

#include "mechanics/floor_button.h"
#include "mechanics/switch_blocks.h"
#include "mechanics/switch_channel.h"

namespace quorbel {
namespace {

constexpr double frames_down_after(timed_device::sort device) {
  switch (device) {
    case timed_device::sort::door: return 18;
    case timed_device::sort::timer_block: return 360;
    default: return 300;
  }
}

}  // namespace

// Sets off its channel's doors, hatches and blocks, then rises to be pressed again. It works when
// all the timer and floor buttons of the channel are held down together.
struct timer_button : object<timer_button, buttons> {
  static void describe(kind<timer_button>& k) { k.sprite("spr_timer_button"_sprite); }

  void on_timer(world& w, timer_id /*timer*/) override { each_in_group(w, &buttons::rearm); }

 protected:
  pictures looks() const override {
    return {"spr_timer_button"_sprite, "spr_timer_button_down"_sprite};
  }

  void on_press(world& w) override {
    if (!all_held<timer_button>(w, button_number) || !all_held<floor_button>(w, button_number)) {
      return;
    }
    each_in_group(w, &buttons::lock);
    jolt(w);
    open_button_blocks(w, button_number);
    if (const auto device = set_off_devices(w)) timers.set(rearm_timer, frames_down_after(*device));
  }

 private:
  enum : timer_id { rearm_timer };

  void each_in_group(world& w, void (buttons::*act)()) const {
    each_button<buttons>(w, button_number, [&](buttons& each) {
      if (is<timer_button>(each) || is<floor_button>(each)) (each.*act)();
    });
  }

  // Gives the sort that decides how long the button stays down. With none, that is for good.
  std::optional<timed_device::sort> set_off_devices(world& w) const {
    std::optional<timed_device::sort> deciding;
    w.each_in_role<timed_device>([&](instance& /*self*/, timed_device& device) {
      if (device.button_number != button_number) return;
      device.set_off(w);
      deciding = std::max(deciding, std::optional(device.device_sort()));
    });
    return deciding;
  }
};
QUORBEL_OBJECT(timer_button);

}  // namespace quorbel
