#include "engine/kind.h"
#include "frame/globals.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// Overtime: the father has nodded off at his desk, and the children file out past him one by one.
// When the possum, last of all, has slipped out, he wakes with a start and hurries after them.
class cutscene_office : public object<cutscene_office, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    for (cutscene_pibbet& father : w.all<cutscene_pibbet>()) father.doze_off();
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_office_ambience"_sound, .children = 11, .placed_lead = true};
  }

  void direct(world& w) override {
    const cutscene_baby* possum = w.get(last_baby);
    if (wake_dude || possum == nullptr || possum->x <= globals(w).screen().right() + 24) return;
    wake_dude = true;
    for (cutscene_pibbet& father : w.all<cutscene_pibbet>()) father.wake_and_run_off(w);
  }

 private:
  bool wake_dude = false;
};
QUORBEL_OBJECT(cutscene_office);

}  // namespace quorbel
