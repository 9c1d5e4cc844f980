/*
 * Drives a story scene from the casting that its derived class returns. create turns the casting
 * into timers, on_timer sends on the children, the lead and the follower, and step ends the scene
 * when the lead has left. Derived scenes join in through virtual calls, and timers that are not
 * handled here go to cue.
 */
#include "story/story_scene.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "stage/baby.h"
#include "story/cutscene_logic.h"
#include "story/cutscene_pibbet.h"

namespace quorbel {
namespace {

// These take the numbers 0 to 2, and first_scene_timer in the header is 3. Another entry here
// would clash with the scenes' own timers unless that constant grew with it.
enum : timer_id { child_timer, lead_timer, follower_timer };

constexpr int first_child_at = 30;
constexpr int child_gap = 12;
constexpr int possum_gap = 30;  // before the eleventh
constexpr int ordinary_colours = 5;
constexpr point child_start{-48, 512};  // x is from the view's left edge

// The hero behind someone else's scene: from just left of the view, at a stride.
constexpr double follower_from = 48;
constexpr double follower_speed = 34;
constexpr double follower_gone = 64;  // past the view's right edge

}  // namespace

void story_scene::create(world& w) {
  const casting scene = cast();
  // Stopping has to come before the loop starts, or the new ambience would be silenced as well.
  if (scene.hushes) w.audio.stop_all();
  w.audio.loop(scene.ambience);
  if (scene.children > 0) timers.set(child_timer, first_child_at);
  if (scene.lead_at > 0) timers.set(lead_timer, scene.lead_at);
  if (scene.follower_at > 0) timers.set(follower_timer, scene.follower_at);
}

// A lead who is placed in the room is the first hero there.
void story_scene::room_started(world& w) {
  if (cast().placed_lead && !dude.assigned()) dude = w.first<cutscene_pibbet>();
}

void story_scene::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case child_timer: send_child(w); break;
    case lead_timer: dude = bring_on(w); break;
    case follower_timer:
      follower = walk_in(w, {globals(w).screen().x - follower_from, ground_walk}, follower_speed,
                         cast().follower_possum);
      break;
    default: cue(w, timer);
  }
}

void story_scene::send_child(world& w) {
  const casting scene = cast();
  ++baby_count;
  // The count starts at 1 and is advanced before use, so the colours run 2, 3, 4, 5, 1 and round
  // again.
  colour_count = colour_count % ordinary_colours + 1;
  const bool possum = baby_count == 11 || globals(w).possum_mode;
  auto& child =
      w.create<cutscene_baby>(point{globals(w).screen().x, 0} + child_start, layers::instances);
  child.colour = possum ? possum_child : colour_count;
  child.show("_right_jump");
  child.hspeed = units(scene.launch);
  child.vspeed = units(-30);
  if (baby_count == 1) first_baby = child;
  if (baby_count == 11) last_baby = child;
  dress(w, child);
  // With eleven children, the first ten come at frames 30 to 138, 12 apart, and the last waits 30
  // more, until 168. With ten, the gap stays 12 throughout, and no timer is set after the last.
  if (baby_count + 1 < scene.children) {
    timers.set(child_timer, child_gap);
  } else if (baby_count < scene.children) {
    timers.set(child_timer, scene.children == 11 ? possum_gap : child_gap);
  }
}

void story_scene::step(world& w) {
  if (const instance* lead = w.get(dude); lead != nullptr && has_left(w, *lead)) finish(w);
  const cutscene_pibbet* hero = w.get(follower);
  if (hero != nullptr && hero->x > globals(w).screen().right() + follower_gone) w.remove(follower);
  direct(w);
}

bool story_scene::has_left(const world& w, const instance& lead) const {
  return lead.x > globals(w).screen().right() + cast().margin;
}

void story_scene::finish(world& w) {
  end_scene(w);
  if (cast().removes_lead) w.remove(dude);
  // Clearing the handle makes the ending happen once, even where the casting leaves the lead in
  // the room beyond the edge.
  dude = {};
}

cutscene_pibbet& story_scene::walk_in(world& w, point at, double speed, bool possum_looks) {
  auto& hero = w.create<cutscene_pibbet>(at, layers::instances);
  const bool possum = possum_looks && globals(w).possum_mode;
  hero.sprite = possum ? "spr_pposs_walk_right"_sprite : "spr_pibbet_walk_right"_sprite;
  hero.hspeed = units(speed);
  return hero;
}

QUORBEL_OBJECT(story_scene);

}  // namespace quorbel
