#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/seaside_scene.h"

namespace quorbel {

// The older telling of how it all began, on the beach: the father dozes off, a balloon drifts by
// and every child, the possum too, trails after it; he wakes and runs after them.
class cutscene_intro : public object<cutscene_intro, seaside_scene> {
 public:
  void create(world& w) override {
    seaside_scene::create(w);
    timers.set(balloon_timer, balloon_at);
    timers.set(wake_timer, wake_at);
  }

 protected:
  void seaside_cue(world& w, timer_id timer) override {
    if (timer == balloon_timer) return send_balloon(w);
    wake_the_father(w);
  }

  void direct(world& w) override {
    instance* drifting = w.get(balloon);
    if (drifting == nullptr || drifting->x <= globals(w).screen().right()) return;
    w.remove(*drifting);
    for (cutscene_baby& child : w.all<cutscene_baby>()) child.release();
  }

 private:
  enum : timer_id { balloon_timer = first_seaside_timer, wake_timer };

  static constexpr int balloon_at = 360;
  static constexpr int wake_at = 990;

  void send_balloon(world& w) {
    const rect view = globals(w).screen();
    instance& drifting =
        w.create("cutscene_balloon", {view.x - 48, view.centre().y - 96}, layers::instances);
    drifting.hspeed = units(16);
    balloon = drifting;
    for (cutscene_baby& child : w.all<cutscene_baby>()) child.balloon = drifting;
  }

  handle<instance> balloon;
};
QUORBEL_OBJECT(cutscene_intro);

}  // namespace quorbel
