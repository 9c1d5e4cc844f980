/*
 * Defines a plain ledge walker that adds only its looks and a faster pace in hard mode.
 */
#include "enemies/ledge_walker.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Walks, and that is all.
struct burger_bully : object<burger_bully, ledge_walker> {
  static constexpr two_ways walk{"spr_burger_bully_left"_sprite, "spr_burger_bully_right"_sprite};
  static constexpr double hard_pace = 1.5;
  static constexpr double gentle_hard_pace = 1.2;

  static void describe(kind<burger_bully>& k) { k.sprite(walk.left); }

  void create(world& w) override {
    // The pace is settled before the base create() runs; the gentle_burgers quirk puts 1.2 in
    // place of 1.5.
    walk_speed *=
        hard_factor(w, today_has(w, quirk::gentle_burgers) ? gentle_hard_pace : hard_pace);
    ledge_walker::create(w);
  }

  two_ways walking() const override { return walk; }
};
QUORBEL_OBJECT(burger_bully);

}  // namespace quorbel
