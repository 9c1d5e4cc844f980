#pragma once

#include "engine/object.h"

namespace quorbel {

// The hero in the saddle.
struct cutscene_tomatilda_pibbet : object<cutscene_tomatilda_pibbet> {};

// The mount of the desert scene, with the hero on her back. She springs off the sand wherever she
// comes down on it, and goes on at the speed that she is given.
class cutscene_tomatilda : public object<cutscene_tomatilda> {
 public:
  static void describe(kind<cutscene_tomatilda>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void on_removed(world& w) override;

 private:
  handle<cutscene_tomatilda_pibbet> rider_;
  bool springing_ = false;
};

}  // namespace quorbel
