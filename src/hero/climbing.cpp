// Hanging from hooks and climbing along bars.

#include <utility>

#include "hero/hero_rules.h"
#include "hero/pibbet.h"
#include "mechanics/climbing_thing.h"
#include "mechanics/hook.h"

namespace quorbel {
namespace {

// From the thing's position down to the top of his picture.
constexpr double hook_drop = 56;
constexpr double bars_drop = 6;

constexpr int grab_grace_frames = 12;
constexpr int frames_before_release = 6;
constexpr double pull_up_speed = 1;
constexpr double slip_down_speed = 4;
constexpr int short_drop_frames = 24;
constexpr int long_drop_frames = 36;

}  // namespace

void pibbet::touch_bars(world& w, climbing_thing& bars) {
  // After letting go of bars he cannot catch any until the drop is over. After a hook he can,
  // which allows a jump from hook to bars.
  if (dead || globals(w).gameover || (climb.climb_drop() && !climb.left_hook)) return;
  climb.climbing_actor = bars;
  climb.climbing_check = true;
  climb.climb_drop_timer = 0;
  climb.left_hook = false;
}

void pibbet::touch_hook(world& /*w*/, hook& touched) {
  // During a drop only the hook that he just left is refused; another one takes him at once.
  if (dead || (climb.climb_drop() && climb.last_hook.refers_to(touched))) return;
  climb.climbing_actor = touched;
  climb.climbing_check = true;
  climb.climb_drop_timer = 0;
  climb.last_hook = touched;
  climb.on_hook = true;
}

void pibbet::update_hold(const world& w) {
  // The hold lasts only while a touch raises the flag again between calls; one call without it
  // ends the hold.
  if (!std::exchange(climb.climbing_check, false)) {
    climb.climbing = false;
  } else if (!climb.climbing && !climb.climb_drop()) {
    climb.climbing = can_double_jump = true;
    climb.can_release_climb = false;
    timers.set(climb_release_timer, frames_before_release);
    jump.jump_amnesty = grab_grace_frames;
    halt();
    if (const instance* held = w.get(climb.climbing_actor)) {
      // Settled again from the thing itself: he may have touched both kinds, and the last touch
      // set the actor.
      climb.on_hook = is<hook>(*held);
      // For a hook at 100 and a picture 64 high this is 100 + 56 + 32 = 188, the height of his
      // middle.
      climb.climbing_y = held->y + (climb.on_hook ? hook_drop : bars_drop) + height() / 2;
    }
  }
  if (climb.climbing) {
    y = approach(y, climb.climbing_y, y > climb.climbing_y ? pull_up_speed : slip_down_speed);
  }
}

// A jump just after the grab lifts him, but he keeps his hold.
void pibbet::jump_off_hold(const world& w) {
  if (!climb.can_release_climb) return;
  climb.climbing = false;
  // Remembered for `touch_bars`, and cleared so that the next hold starts without it.
  climb.left_hook = std::exchange(climb.on_hook, false);
  climb.climb_drop_timer =
      climb.left_hook || has_light_gravity(w) ? long_drop_frames : short_drop_frames;
}

void pibbet::hang_from_hook(const world& w) {
  if (!climb.climbing) return;
  // The handle is emptied as it is read, so the hook must be touched again to move him again. Bars
  // give null here and leave him free to move sideways.
  if (const hook* held = as<hook>(w.get(std::exchange(climb.climbing_actor, {})))) {
    x = held->hold_point().x;
    climb.climbing_y = held->hold_point().y;
    // Easing toward a hook that rises or sinks would let him lag behind it.
    if (held->moving_vertically()) y = climb.climbing_y;
  }
}

}  // namespace quorbel
