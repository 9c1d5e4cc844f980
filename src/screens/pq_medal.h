#pragma once

#include "engine/object.h"
#include "screens/medals.h"

namespace quorbel {

// The medal of a finished run, which rocks now and then.
class pq_medal : public object<pq_medal> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  medal prize = medal::bronze;

 private:
  std::size_t next_swing_ = 0;
};

}  // namespace quorbel
