#include "mechanics/buttons.h"
#include "mechanics/cued_movers.h"

namespace quorbel {

// Each press runs the remote movers of its channel once along their paths. It stays down for as
// long as one step of the last of them takes, and for good if there is none.
struct rc_button : object<rc_button, buttons> {
  static constexpr double rest = 0.1;  // seconds

  static void describe(kind<rc_button>& k) { k.sprite("spr_rc_button"_sprite); }

  void on_timer(world& /*w*/, timer_id /*timer*/) override { rearm(); }

 protected:
  pictures looks() const override { return {"spr_rc_button"_sprite, "spr_rc_button_down"_sprite}; }

  void on_press(world& w) override {
    lock();
    jolt(w);
    each_mover(w, remote_movers, [&](instance& self, path_mover& mover) {
      if (!mover.rc || mover.button_number != button_number) return;
      mover.run_rc_path(self);
      timers.set(rearm_timer, seconds(mover.step_duration() + rest));
    });
  }

 private:
  enum : timer_id { rearm_timer };
};
QUORBEL_OBJECT(rc_button);

}  // namespace quorbel
