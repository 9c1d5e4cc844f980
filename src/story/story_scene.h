#pragma once

#include "engine/assets.h"
#include "engine/object.h"
#include "story/cutscene_baby.h"

namespace quorbel {

class cutscene_pibbet;

// A story scene's script. It starts the room's ambience, sends the children in one at a time from
// the left, brings on the scene's lead actor at its frame, and ends the scene once that actor has
// gone. Each scene is this, a few lines of casting and its own set piece.
class story_scene : public object<story_scene> {
 public:
  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 protected:
  // What sets one scene apart from the others.
  struct casting {
    sound_id ambience;
    bool hushes = true;        // the sounds of the room before are stopped first
    int children = 0;          // sent in from the left: 0, 10 or 11; the eleventh is the possum
    double launch = 30;        // the children's first hop, in units
    int lead_at = 0;           // the frame that brings on the lead, if it comes at a set frame
    bool placed_lead = false;  // the lead is the hero whom the room holds
    double margin = 24;        // how far past the view's right edge the lead goes before it ends
    bool removes_lead = true;
    int follower_at = 0;  // the frame at which the hero walks on behind a lead who is not him
    bool follower_possum = true;  // in possum mode, he walks on as the possum
  };

  // The hero's centre as he walks on the ground, whose top is at y = 544 in every scene.
  static constexpr double ground_walk = 525;

  // The scene's own timers count from here.
  static constexpr timer_id first_scene_timer = 3;

  virtual casting cast() const = 0;

  // At the lead's frame: makes the lead actor.
  virtual instance* bring_on(world& /*w*/) { return nullptr; }

  // Whether the lead has left: by default once he is `margin` past the view's right edge.
  virtual bool has_left(const world& w, const instance& lead) const;

  // Every frame, after the test of the lead.
  virtual void direct(world& /*w*/) {}

  // When one of the scene's own timers runs out.
  virtual void cue(world& /*w*/, timer_id /*timer*/) {}

  // The child just sent in.
  virtual void dress(world& /*w*/, cutscene_baby& /*child*/) {}

  // The hero, walking in from the left at `speed` units.
  static cutscene_pibbet& walk_in(world& w, point at, double speed, bool possum_looks = true);

  handle<instance> dude;  // the lead actor, while there is one
  int baby_count = 0;
  int colour_count = 1;
  handle<cutscene_baby> first_baby;
  handle<cutscene_baby> last_baby;  // the eleventh
  handle<cutscene_pibbet>
      follower;  // taken off once he is out of sight; the scene ends on the lead

 private:
  void send_child(world& w);
  void finish(world& w);
};

}  // namespace quorbel
