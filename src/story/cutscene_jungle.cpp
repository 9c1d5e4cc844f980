/*
 * Adds a bus and a single honk to the shared story scene. The base sets itself up first, then a
 * timer of this scene's own sends the bus through well ahead of the father, and direct watches for
 * it to reach the horn line.
 */
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "story/bus.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// The first world opens: the bus full of children rattles through the jungle, honks, and their
// father comes puffing after it.
class cutscene_jungle : public object<cutscene_jungle, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    timers.set(bus_timer, bus_at);
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_jungle_ambience"_sound, .lead_at = hero_at};
  }

  instance* bring_on(world& w) override {
    return &walk_in(w, {globals(w).screen().x - 48, ground_walk}, 24);
  }

  void cue(world& w, timer_id /*timer*/) override {
    w.create<bus>(bus_start, layers::instances).hspeed = units(24);
  }

  void direct(world& w) override {
    const bus* coach = w.first<bus>();
    // No bus exists until its timer fires at frame 30, hence the null test first. The flag holds
    // the horn to one sound, since the bus is still past the line on later calls.
    if (coach == nullptr || coach->x < horn_line || bus_honked) return;
    bus_honked = true;
    play_sound(w, "snd_bus_horn"_sound);
  }

 private:
  enum : timer_id { bus_timer = first_scene_timer };

  static constexpr int bus_at = 30;
  static constexpr int hero_at = 300;
  static constexpr point bus_start{-352, 384};
  static constexpr double horn_line = 704;

  bool bus_honked = false;
};
QUORBEL_OBJECT(cutscene_jungle);

}  // namespace quorbel
