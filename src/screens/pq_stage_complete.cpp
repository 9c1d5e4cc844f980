#include <algorithm>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "screens/bobbing.h"
#include "screens/pq_stage_complete_inner.h"
#include "stage/baby.h"

namespace quorbel {
namespace {

// How a figure comes up from under the view.
struct entrance {
  double from_left;
  double from_left_on_tablet;
  double start_below_view;
  double rest_above_bottom;
  int depth;
  int frames;
  int frames_to_hover;
};

constexpr entrance hero_entrance{48, -16, 0, 454, -3, 42, 48};
constexpr entrance child_entrance{8, 0, 100, 174, -4, 54, 60};

// Which of the six children's pictures stands for a child of this type.
int child_picture_number(int baby_type) {
  switch (baby_type) {
    case 18:
    case 22: return 2;
    case 20: return 3;
    case 14: return 4;
    case 21:
    case 23: return 5;
    default: return baby_type >= 1 && baby_type <= possum_child ? baby_type : 1;
  }
}

}  // namespace

// The hero or the child, cheering beside the panel.
struct cheering_figure : object<cheering_figure, bobbing> {
  cheering_figure() { pause_frames = 30; }
};

// The backdrop of the results, which the hero makes at the end of his dance.
struct pq_stage_complete : object<pq_stage_complete, modal_panel> {
  static constexpr double panel_right_of_centre = 32;
  static constexpr double least_margin = 16;
  static constexpr double figures_width = 416;  // of the view's left side, on a tablet

  // A narrow view moves the panel left to keep it whole, and the figures shrink to make room.
  void create(world& w) override {
    modal_panel::create(w);
    const game_globals& g = globals(w);
    const double half_view = g.screen_width / 2.0;
    const double offset = std::min(g.tablet ? 0 : panel_right_of_centre,
                                   half_view - pq_stage_complete_inner::size.x - least_margin);
    const double scale = std::clamp((half_view + offset) / figures_width, 0.5, 1.0);

    const baby* child = w.first<baby>();
    const int child_number = child_picture_number(child != nullptr ? child->baby_type_number : 1);
    raise(w, g.character, hero_entrance, scale);
    raise(w, "baby" + std::to_string(child_number), child_entrance, scale);
    drop_in<pq_stage_complete_inner>(w, {.depth = -4,
                                         .start_above_view = pq_stage_complete_inner::size.y,
                                         .rest_above_middle = pq_stage_complete_inner::size.y / 2,
                                         .frames = 66,
                                         .right_of_centre = offset});
  }

  static void raise(world& w, const std::string& who, const entrance& way, double scale) {
    const rect view = globals(w).screen();
    const double left =
        view.x + scale * (globals(w).tablet ? way.from_left_on_tablet : way.from_left);
    auto& figure = w.create<cheering_figure>(
        {left, view.bottom() + way.start_below_view}, way.depth,
        [&](cheering_figure& made) { made.frames_to_start = way.frames_to_hover; });
    figure.sprite = sprite_named("spr_pq_stage_complete_" + who);
    figure.xscale = figure.yscale = scale;
    w.tweens.move_to(figure, {left, view.bottom() - scale * way.rest_above_bottom}, way.frames,
                     curve::bounce_out);
  }
};

QUORBEL_OBJECT(cheering_figure);
QUORBEL_OBJECT(pq_stage_complete);

}  // namespace quorbel
