/*
 * Slides a banner with the star count into the view, one star short, and flies a star to it. The
 * banner makes the star_count_star and carries it along. The flying star looks that counter up
 * when it is made, so add_star_banner must come first, and on landing it tells the counter to play
 * its burst.
 */
#include "screens/pq_complete_stars.h"

#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "screens/star_count_star.h"

namespace quorbel {

// The banner. At first its right end is just outside the view.
struct pq_complete_stars : object<pq_complete_stars> {
  enum : timer_id { slide_in };

  static constexpr point from_view_corner{-476, 24};
  static constexpr int wait_frames = 6;
  static constexpr int slide_frames = 18;
  static constexpr double room_beside_number = 50;
  static constexpr point counter_from_number{-22, 16};

  handle<star_count_star> counter;
  double number_width = 0;

  static void describe(kind<pq_complete_stars>& k) { k.sprite("spr_pq_complete_stars"_sprite); }

  void create(world& w) override {
    auto& count = w.create<star_count_star>(position(), depth - 1);
    // Measured before the new star is taken off: going from 9 to 10, the banner shows 9 but
    // already has room for two digits.
    number_width = text_width(star_count_star::font, std::to_string(count.show_number));
    --count.show_number;
    counter = count;
    visible = false;
    timers.set(slide_in, wait_frames);
  }

  void on_timer(world& w, timer_id /*timer*/) override {
    visible = true;
    w.tweens.move_by(*this, {number_width + room_beside_number, 0}, slide_frames, curve::quad_out);
  }

  void end_step(world& w) override {
    w.get(counter)->place(position() + point{width() - number_width, 0} + counter_from_number);
  }
};

// It swoops: its position goes straight to the count, and it is drawn below that.
struct travel_star : object<travel_star> {
  enum : timer_id { arrive };

  static constexpr int flight_frames = 48;
  static constexpr double deepest_swoop = 100;
  static constexpr point aim{12, 12};

  handle<star_count_star> counter;

  static void describe(kind<travel_star>& k) { k.sprite("spr_travel_star"_sprite); }

  void create(world& w) override {
    const star_count_star& count = *w.first<star_count_star>();
    counter = count;
    depth = count.depth;
    // The target is fixed here, so the banner has to be at rest by now, which takes wait_frames +
    // slide_frames = 24 frames.
    w.tweens.move_to(*this, count.position() + aim, flight_frames, curve::quad_out);
    timers.set(arrive, flight_frames);
  }

  void step(world& /*w*/) override { ++angle; }

  void on_timer(world& w, timer_id /*timer*/) override {
    w.get(counter)->play_star_burst(w);
    w.remove(*this);
  }

  void draw(const world& /*w*/, canvas& c) const override {
    // Runs from 0 to 2 over the flight. With 48 frames remaining it is 0 and so is the swoop; with
    // 24 it is 1 and the star is drawn the full 100 below its path; with none it is 2 and the
    // swoop is back at 0.
    const double halves = 2 - 2.0 * timers.remaining(arrive) / flight_frames;
    const double swoop =
        halves < 1 ? eased(curve::quad_out, halves) : 1 - eased(curve::quad_out, halves - 1);
    c.sprite(sprite, frame, {x, y + deepest_swoop * swoop}, own_look());
  }
};

void add_star_banner(world& w, int depth) {
  w.create<pq_complete_stars>(globals(w).screen().corner() + pq_complete_stars::from_view_corner,
                              depth);
}

void send_travel_star(world& w, point from) { w.create<travel_star>(from, 0); }

QUORBEL_OBJECT(pq_complete_stars);
QUORBEL_OBJECT(travel_star);

}  // namespace quorbel
