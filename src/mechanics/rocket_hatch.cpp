/*
 * A hatch in a wall that fires rockets when its channel sets it off. set_off leads to
 * launch_rocket, which plays the shooting sprite and creates the rocket, and step puts the shut
 * sprite back once that animation ends. Everything that depends on direction comes from side(), so
 * the two facings share the code.
 */
#include "frame/sounds.h"
#include "mechanics/rocket.h"
#include "mechanics/switch_channel.h"

namespace quorbel {
namespace {

constexpr double reload_frames = 30;
constexpr double half_rocket_height = 12;
constexpr double badge_inset = 7;

struct facing {
  sprite_id shut;
  sprite_id shooting;
  double rocket_x;  // it starts inside the wall behind the hatch
};

constexpr facing rightward{"spr_rocket_hatch"_sprite, "spr_rocket_hatch_shoot"_sprite, -96};
constexpr facing leftward{"spr_rocket_hatch_left"_sprite, "spr_rocket_hatch_shoot_left"_sprite, 4};

}  // namespace

// Lets a rocket out of the wall each time a timer button of its channel is pressed.
struct rocket_hatch : object<rocket_hatch>, timed_device {
  static void describe(kind<rocket_hatch>& k) {
    k.sprite(rightward.shut).setting("left", &rocket_hatch::left);
    channel_setting(k);
  }

  // The left setting differs between hatches, so the sprite is chosen here and not in describe.
  void create(world& /*w*/) override { sprite = side().shut; }

  void step(world& /*w*/) override {
    if (sprite == side().shooting && on_last_frame()) play(side().shut);
  }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_self(c);
    const double along = left ? width() - badge_inset : badge_inset;
    draw_channel_badge(c, button_number, {x + along, centre().y});
  }

  sort device_sort() const override { return sort::rocket_hatch; }

  void set_off(world& w) override { launch_rocket(w); }

  void launch_rocket(world& w) {
    // The timer serves only as a lock: a press within 30 frames of the last launch is dropped, not
    // kept for later.
    if (timers.running(reload_timer)) return;
    timers.set(reload_timer, reload_frames);
    play(side().shooting);
    play_sound(w, "snd_machine_steam"_sound);
    // With the hatch at x 200, a rocket starts at 104 going right or at 204 going left. The
    // callback hands over left because the rocket's own create picks its sprite by it.
    w.create<rocket>({x + side().rocket_x, centre().y - half_rocket_height}, depth + 1,
                     [&](rocket& made) { made.left = left; });
  }

  bool left = false;

 private:
  enum : timer_id { reload_timer };

  const facing& side() const { return left ? leftward : rightward; }
};
QUORBEL_OBJECT(rocket_hatch);

}  // namespace quorbel
