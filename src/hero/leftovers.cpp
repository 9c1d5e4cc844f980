// Figures of the earlier campaign that only a room can still place.

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/puff.h"

namespace quorbel {

// Falls out of the view.
struct knocked_away : object<knocked_away> {
  static constexpr double gravity = acceleration(2);
  static constexpr double fastest = units(22);

  void step(world& w) override {
    vspeed = std::min(vspeed + gravity, fastest);
    if (y - height() > globals(w).screen().bottom()) w.remove(*this);
  }
};
QUORBEL_OBJECT(knocked_away);

// A knocked-out burger, who loses his glasses and his shoes and blinks as he falls.
struct grumblebun_dead : object<grumblebun_dead, knocked_away> {
  static constexpr timer_id blink_timer = 0;
  static constexpr int first_blink_frames = 36;
  static constexpr int blink_frames = 3;

  static void describe(kind<grumblebun_dead>& k) {
    k.sprite("spr_grumblebun_dead"_sprite).sits(anchor::floor);
  }

  void create(world& w) override {
    vspeed = -units(10);
    timers.set(blink_timer, first_blink_frames);
    lose(w, "spr_grumblebun_glasses"_sprite, {units(4), -units(56)});
    lose(w, "spr_grumblebun_shoe"_sprite, {-units(14), -units(40)});
    lose(w, "spr_grumblebun_shoe"_sprite, {units(14), -units(40)});
  }

  void on_timer(world& /*w*/, timer_id /*timer*/) override {
    visible = !visible;
    timers.set(blink_timer, blink_frames);
  }

  void lose(world& w, sprite_id belonging, point toss) const {
    auto& lost = w.create<knocked_away>(centre(), depth - 1);
    lost.sprite = belonging;
    lost.hspeed = toss.x;
    lost.vspeed = toss.y;
  }
};
QUORBEL_OBJECT(grumblebun_dead);

// The hero bursting out of the ground between two clods.
struct jumping_pibbet : object<jumping_pibbet> {
  static void describe(kind<jumping_pibbet>& k) { k.sprite("spr_pibbet_jump_right"_sprite); }

  void create(world& w) override {
    for (const double way : {-1, 1}) {
      send_puff(w, centre() + point{32 * way, 0}, point{way, -1} * 64,
                {"spr_puff_big_dirt"_sprite});
    }
  }
};
QUORBEL_OBJECT(jumping_pibbet);

}  // namespace quorbel
