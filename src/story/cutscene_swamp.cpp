#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// The swamp's gate. It hangs open until the scene drops it.
struct cutscene_door : object<cutscene_door> {
  static void describe(kind<cutscene_door>& k) { k.sprite("spr_cutscene_door"_sprite); }
};
QUORBEL_OBJECT(cutscene_door);

// The children hop through the old gate in the swamp, and it slams shut behind the possum, the
// last of them. Their father, coming after, stops short in the middle of the swamp, thinks better
// of it and backs away the way he came.
class cutscene_swamp : public object<cutscene_swamp, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_swamp_ambience"_sound, .children = 11, .lead_at = 270};
  }

  instance* bring_on(world& w) override {
    cutscene_pibbet& hero = walk_in(w, {globals(w).screen().x - 48, 523}, 24);
    hero_ = hero;
    return &hero;
  }

  bool has_left(const world& w, const instance& lead) const override {
    return dude_stopped && lead.x < globals(w).screen().x - 46;
  }

  void direct(world& w) override {
    shut_door_behind_the_possum(w);
    cutscene_pibbet* hero = w.get(hero_);
    if (dude_stopped || hero == nullptr || hero->x <= w.room().width / 2.0) return;
    dude_stopped = true;
    hero->hspeed = 0;
    hero->startle_and_back_off(w);
  }

  void cue(world& w, timer_id /*timer*/) override {
    play_sound(w, "snd_small_soft_thud"_sound);
    shake_camera(w, slam_shake);
    for (const cutscene_door& door : w.all<cutscene_door>()) {
      const point corner{door.x + door.width() / 2 - 8, static_cast<double>(door.bounds().bottom)};
      puff_splash(w, corner, 32, {.sprite = "spr_puff_dirt"_sprite});
    }
  }

 private:
  enum : timer_id { slam_timer = first_scene_timer };

  static constexpr double drop = 128;
  static constexpr int drop_frames = 18;
  static constexpr double slam_shake = 0.8;

  void shut_door_behind_the_possum(world& w) {
    const cutscene_baby* possum = w.get(last_baby);
    const cutscene_door* first = w.first<cutscene_door>();
    if (door_closed || possum == nullptr || first == nullptr) return;
    if (possum->x <= first->x + first->width()) return;
    door_closed = true;
    for (const cutscene_door& door : w.all<cutscene_door>()) {
      w.tweens.move_by(door, {0, drop}, drop_frames, curve::quad_in);
    }
    timers.set(slam_timer, drop_frames);
  }

  handle<cutscene_pibbet> hero_;
  bool door_closed = false;
  bool dude_stopped = false;
};
QUORBEL_OBJECT(cutscene_swamp);

}  // namespace quorbel
