#pragma once

#include "engine/object.h"

namespace quorbel {

class cutscene_baby;
struct cutscene_sign;

// A ball of possums. It bounces along a line of the room, whatever the ground is like.
class cutscene_possum_boulder : public object<cutscene_possum_boulder> {
 public:
  cutscene_possum_boulder() { mask_turns = false; }

  static void describe(kind<cutscene_possum_boulder>& k);

  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 private:
  void bounce(world& w);
  void flatten(world& w, cutscene_baby& child);
  void strike(world& w, cutscene_sign& /*sign*/) { bounce(w); }
};

// The boulder drives it halfway into the ground; in the ending the burger sets it spinning.
struct cutscene_sign : object<cutscene_sign> {
  static void describe(kind<cutscene_sign>& k);
  void touch(world& w, cutscene_possum_boulder& boulder);

  bool spin = false;
};

}  // namespace quorbel
