#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/costume_ids.h"
#include "screens/costume.h"
#include "screens/touch_button.h"

namespace quorbel {

// The costume shop. Its x is that of the first tile: it slides, and the row follows, so that the
// costume under the cursor stands in the middle.
class pq_costumes : public object<pq_costumes> {
 public:
  static void describe(kind<pq_costumes>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  int costume_position = 0;

 private:
  // What confirming would do with the costume that the texts describe.
  enum class offer : std::uint8_t { too_dear, unlock, use, worn };

  void add_buttons(world& w);
  void browse(world& w);
  void show_neighbour(world& w);
  void refresh_costume_info(world& w);
  void confirm(world& w);
  void unlock_costume(world& w);
  void wear_costume(world& w);
  void put_on(world& w);
  void go_back(world& w);
  std::string offer_text(const world& w) const;

  bool moving() const;
  bool offers_action() const { return offer_ == offer::unlock || offer_ == offer::use; }

  std::array<handle<costume>, costume_ids.size()> tiles_;
  handle<touch_button> prev_button_;
  handle<touch_button> next_button_;
  handle<touch_button> use_button_;
  handle<touch_button> back_button_;

  double space_size_ = 0;
  int held_way_ = 0;  // -1 for left and 1 for right
  int described_ = 0;
  offer offer_ = offer::worn;
  bool show_text_ = false;
  bool button_pressed_ = false;
};

}  // namespace quorbel
