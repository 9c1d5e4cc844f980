#pragma once

#include "stage/dialog_voice.h"
#include "stage/portrait.h"
#include "stage/typewriter.h"

namespace quorbel {

// Words being typed on the overlay beside their speaker's portrait: what the dialog box and the
// tutorial's tips have in common.
class speech : public object<speech> {
 public:
  static constexpr double box_height = 96;

  void create(world& w) override;
  void on_removed(world& w) override;

 protected:
  void start_paragraph(world& w, std::string_view text, const speaker& next, point portrait_at);

  // One frame of speaking, which types a character if `may_type`.
  void speak(world& w, bool may_type);

  // The box's place at the top or the bottom of the view.
  static rect box_area(const world& w, bool top);

  void draw_lines(canvas& c, font_id font, point corner, colour ink) const;

  typewriter page;
  speaker who;
  dialog_voice voice;

 private:
  handle<portrait> face_;
};

}  // namespace quorbel
