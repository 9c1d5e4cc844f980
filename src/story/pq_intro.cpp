/*
 * Plays the intro as a chain of timers and exits. Timers send the father to sleep, bring the
 * balloon and wake him; after that step watches for actors leaving the stage. The balloon's exit
 * frees the children, the father's exit sends in the boulder, and the boulder's exit ends the
 * scene.
 */
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "stage/baby.h"
#include "stage/leaf.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_logic.h"
#include "story/cutscene_pibbet.h"
#include "story/cutscene_possum_boulder.h"

namespace quorbel {

// Drifts at the speed it is given.
struct cutscene_balloon : object<cutscene_balloon> {
  static void describe(kind<cutscene_balloon>& k) { k.sprite("spr_cutscene_balloon"_sprite); }
};
QUORBEL_OBJECT(cutscene_balloon);

// The intro's script: the father dozes off, a balloon lures the children away, he runs after
// them, and a boulder comes last.
class pq_intro : public object<pq_intro> {
 public:
  void create(world& w) override {
    w.audio.loop("snd_forest_ambience"_sound);
    timers.set(leaf_timer, leaf_period);
    timers.set(doze_timer, doze_at);
    timers.set(balloon_timer, balloon_at);
    timers.set(wake_timer, wake_at);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case leaf_timer:
        if (w.whimsy.one_in(2)) drop_leaf(w);
        // Set again whether or not a leaf fell, or the first miss would end the leaves for good.
        timers.set(leaf_timer, leaf_period);
        break;
      case doze_timer:
        for (cutscene_pibbet& father : w.all<cutscene_pibbet>()) father.doze_off();
        break;
      case balloon_timer: send_balloon(w); break;
      default:
        for (cutscene_pibbet& father : w.all<cutscene_pibbet>()) father.wake_and_run_off(w);
    }
  }

  void step(world& w) override {
    // The checks run from the last event back to the first, so a boulder made below is not tested
    // until the next step.
    if (take_off_stage(w, w.first<cutscene_possum_boulder>(), wings)) end_scene(w);
    if (take_off_stage(w, w.first<cutscene_pibbet>(), wings)) {
      w.create<cutscene_possum_boulder>(boulder_start, layers::instances).hspeed = units(24);
    }
    if (take_off_stage(w, w.first<cutscene_balloon>(), 0)) {
      for (cutscene_baby& child : w.all<cutscene_baby>()) {
        if (lured(child)) child.release();
      }
    }
  }

 private:
  enum : timer_id { leaf_timer, doze_timer, balloon_timer, wake_timer };

  static constexpr int leaf_period = 96;
  static constexpr int doze_at = 240;
  static constexpr int balloon_at = 360;
  // The father wakes 630 frames after the balloon is sent, so a change to either time shifts how
  // long the children have with it.
  static constexpr int wake_at = 990;
  static constexpr double wings = 64;
  static constexpr point boulder_start{-64, 525};

  // Used both when the balloon comes and when it leaves, so the children released are the ones
  // that were given it; the possum child takes no part.
  static bool lured(const cutscene_baby& child) { return child.colour != possum_child; }

  static void drop_leaf(world& w) {
    const game_globals& g = globals(w);
    const point at{g.camerax + w.whimsy.between(0, g.screen_width - 32),
                   g.cameray - w.whimsy.between(0, 64)};
    w.create<leaf>(at, layers::instances).sprite = "spr_leaf_forest_alt"_sprite;
  }

  static void send_balloon(world& w) {
    const rect view = globals(w).screen();
    // Starts 48 left of the view and 96 above its middle, then drifts right into sight.
    instance& balloon =
        w.create<cutscene_balloon>({view.x - 48, view.centre().y - 96}, layers::instances);
    balloon.hspeed = units(16);
    for (cutscene_baby& child : w.all<cutscene_baby>()) {
      if (lured(child)) child.balloon = balloon;
    }
  }
};
QUORBEL_OBJECT(pq_intro);

}  // namespace quorbel
