/*
 * Puts the small displays around a landing card: the hero, a calendar, a countdown to the next
 * stage, the star count and the streak tab. add_landing_displays makes them all at one depth in
 * front of the card, some placed from the card's corner and others from the view's. Once made, the
 * calendar keeps its date while the countdown is worked out anew in each step.
 */
#include "screens/landing_displays.h"

#include <fmt/format.h>

#include <array>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "platform/platform.h"
#include "screens/landing_card.h"
#include "screens/lettering.h"
#include "screens/pq_streak.h"
#include "screens/star_count_star.h"

namespace quorbel {
namespace {

// From the card's corner.
constexpr point calendar_at{-8, -12};
constexpr point countdown_at{266, 168};

// From the view's bottom-left corner.
constexpr point star_count_at{42, -40};
constexpr double streak_above_bottom = 54;

}  // namespace

struct pq_calendar : object<pq_calendar> {
  static constexpr std::array months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  static constexpr point month_at{66, -43};
  static constexpr point day_at{66, -13};

  static void describe(kind<pq_calendar>& k) { k.sprite("spr_pq_calendar"_sprite); }

  // Read once, like the card's stage, so the date does not change if midnight passes while the
  // card is up.
  void create(world& w) override { today = devices(w).clock().local_time(); }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_self(c);
    // Months count from 1 and the array from 0, so December is at 11.
    c.text("cutscene_font_white"_font, months.at(today.month - 1), position() + month_at,
           {.across = align::centre});
    c.text("font_dialog"_font, std::to_string(today.day), position() + day_at,
           {.across = align::centre, .tint = colours::ink});
  }

  date_time today;
};
QUORBEL_OBJECT(pq_calendar);

struct pq_alert_icon : object<pq_alert_icon> {
  static constexpr point text_at{36, 24};

  static void describe(kind<pq_alert_icon>& k) { k.sprite("spr_pq_alert_icon"_sprite); }

  // The text is empty until the first step has run.
  void step(world& w) override { new_level_text = countdown_text(devices(w).clock().local_time()); }

  void draw(const world& /*w*/, canvas& c) const override {
    // Drawn before the icon, which therefore lies on top where the two overlap.
    c.text("cutscene_font_black"_font, new_level_text, position() + text_at);
    draw_self(c);
  }

  std::string new_level_text;
};
QUORBEL_OBJECT(pq_alert_icon);

// The hero in his costume. He is made at the card's top-right corner, and stands on its edge.
struct landing_character : object<landing_character> {
  void create(world& w) override {
    // The sprite has to be set before the move below, which depends on its width and height.
    sprite = sprite_named("spr_" + globals(w).character + "_idle_left");
    // A sprite of 64 by 100 is moved 48 to the left and 48 up.
    place(position() - point{width() / 2 + 16, height() / 2 - 2});
  }
};
QUORBEL_OBJECT(landing_character);

std::string countdown_text(const date_time& now) {
  // Each field is taken from its highest value, so nothing has to be borrowed: 21:15:30 gives
  // 02:44:29. The count runs from 23:59:59 at midnight down to 00:00:00 in the day's last second.
  return fmt::format("NEW LEVEL IN {:02}:{:02}:{:02}", 23 - now.hour, 59 - now.minute,
                     59 - now.second);
}

// The card must already have been created, since its size, depth and current_level are read here.
void add_landing_displays(world& w, const landing_card& card) {
  const rect view = globals(w).screen();
  const int front = card.depth - 1;
  w.create<landing_character>({card.x + card.width(), card.y}, front);
  w.create<pq_calendar>(card.position() + calendar_at, front);
  w.create<pq_alert_icon>(card.position() + countdown_at, front);
  w.create<star_count_star>(point{view.x, view.bottom()} + star_count_at, front);
  // Measured down from the top of the view: in a view 720 high the tab is given 666.
  add_streak_tab(w, card.current_level, view.height - streak_above_bottom, front);
}

}  // namespace quorbel
