#include <algorithm>

#include "engine/kind.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "story/landing.h"

namespace quorbel {

// Sir Fizzwick, passing through the castle in great fizzing leaps: he lands with a thud that
// shakes the view, squats as his bounce plays, and leaps on to the right.
class cutscene_boss4 : public object<cutscene_boss4> {
 public:
  static void describe(kind<cutscene_boss4>& k) { k.sprite("spr_cutscene_boss4"_sprite); }

  void create(world& /*w*/) override { pace_ = animation_speed; }

  void step(world& w) override {
    if (lands_this_frame(w, *this)) {
      vspeed = 0;
      if (!bounce_) land(w);
    }
    vspeed = std::min(vspeed + acceleration(2), units(48));
    if (sprite == bounce && on_last_frame()) animation_speed = 0;
  }

  void on_timer(world& /*w*/, timer_id /*timer*/) override {
    bounce_ = false;
    vspeed = units(-60);
    hspeed = units(26);
  }

 private:
  enum : timer_id { leap_timer };

  static constexpr sprite_id bounce = "spr_boss4_right_bounce"_sprite;
  static constexpr int squat_frames = 6;

  void land(world& w) {
    bounce_ = true;
    halt();
    play(bounce);
    animation_speed = pace_;
    shake_camera(w, 0.8);
    play_sound(w, "snd_thud"_sound);
    puff_splash(w, {x + width() / 2 - 8, static_cast<double>(bounds().bottom)});
    timers.set(leap_timer, squat_frames);
  }

  double pace_ = 1;
  bool bounce_ = false;
};
QUORBEL_OBJECT(cutscene_boss4);

}  // namespace quorbel
