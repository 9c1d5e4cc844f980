#pragma once

#include <string>

#include "engine/object.h"

namespace quorbel {

// The card that presents a day's stage: its picture, its name, and how the player has done on it.
class landing_card : public object<landing_card> {
 public:
  static constexpr font_id name_font = "font_dialog"_font;
  static constexpr double name_width = 340;

  static void describe(kind<landing_card>& k);

  // Chooses today's stage, which stays the card's for life.
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;

  int current_level = 0;
  bool shows_placing = false;
  std::string placing = "NOT RANKED";

 protected:
  void show_rank(int rank);

 private:
  void draw_texts(const world& w, canvas& c) const;

  snapshot preview_;
  sprite_id medal_;
};

}  // namespace quorbel
