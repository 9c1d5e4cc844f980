/*
 * Moves a leader and three slices along a ledge as one staggered train. Every slice runs the same
 * loop on its own timers: rest, crouch, hop, land, crouch, stand. The leader alone checks how far
 * the train has come, and while in the air it marks all four to stop; on landing it gives them one
 * common moment to turn. Each slice also drags along an outline, which is a separate object.
 */
#include <array>

#include "enemies/hopper.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "mechanics/spare_settings.h"
#include "stage/decor.h"

namespace quorbel {

// The outlines lie behind all the slices, so that slices standing together look like one loaf.
struct lazy_loaf_outline : object<lazy_loaf_outline, decor> {
  static void describe(kind<lazy_loaf_outline>& k) { k.sprite("spr_bread_outline"_sprite); }
};
QUORBEL_OBJECT(lazy_loaf_outline);

// One of the four in a loaf's train. All keep the same rhythm, each a little behind the last.
struct bread : object<bread, hopper> {
  enum : timer_id { rest_timer, stand_timer, turn_timer, hop_timer };

  static constexpr two_ways standing{"spr_bread_left"_sprite, "spr_bread_right"_sprite};
  static constexpr two_ways crouching{"spr_bread_crouch_left"_sprite,
                                      "spr_bread_crouch_right"_sprite};
  static constexpr gravity fall{.cap = units(24)};
  static constexpr double hop_speed = units(60);
  static constexpr double first_rest_frames = 42;
  static constexpr double stagger_frames = 36;
  static constexpr double crouch_frames = 6;
  static constexpr double rest_frames = 156;
  static constexpr double last_rest_frames = 180;
  static constexpr double spacing = 6;
  static constexpr double leader_shuffle = 32;
  static constexpr double shuffle_frames = 24;

  static void describe(kind<bread>& k) { k.sprite(standing.left); }

  void create(world& w) override {
    hopper::create(w);
    left = true;
    outline = w.create<lazy_loaf_outline>(position(), layers::back_instances);
    // The places 0 to 3 first stir at frames 42, 78, 114 and 150.
    timers.set(rest_timer, first_rest_frames + stagger_frames * place_in_train);
    timers.set(stand_timer, first_rest_frames);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case rest_timer: return crouch(hop_timer);
      case stand_timer: return play(standing(left));
      case turn_timer: return turn(w);
      default: return hop_on();
    }
  }

  void step(world& w) override {
    const bool down = hold_at_start_height();
    if (!on_ground && !down) fall.light_in(w, theme::sea).act_on(*this);
    if (lands(down)) land(w);
    if (standing.has(sprite)) hold_last_frame();
  }

  // The outline is placed after the height is corrected, so that it matches the slice; it may also
  // be gone, hence the test.
  void end_step(world& w) override {
    hold_at_start_height();
    if (auto* edge = w.get(outline)) {
      edge->place(position());
      edge->sprite =
          crouching.has(sprite) ? "spr_bread_crouch_outline"_sprite : "spr_bread_outline"_sprite;
    }
  }

  // `then` is the timer that ends the crouch: the hop before a jump, the stand after a landing.
  void crouch(timer_id then) {
    sprite = crouching(left);
    timers.set(then, crouch_frames);
  }

  void hop_on() {
    hop(standing(left), hop_speed);
    // Counts up to the left and down to the right, so it is back at 0 where the train began.
    hops += left ? 1 : -1;
  }

  virtual void land(world& w) {
    crouch(stand_timer);
    play_sound_if_on_screen(w, *this, "snd_thud"_sound);
    // Reads `stop` before the next line clears it. The longer rest leaves room for the turn.
    timers.set(rest_timer, stop ? last_rest_frames : rest_frames);
    hopping = stop = false;
  }

  // They shuffle past one another, so that the leader is in front again.
  void turn(world& w) {
    left = !left;
    play(standing(left));
    // Facing left, the slices stand at 0, 6, 12 and 18 from the leader. Turning right moves them
    // by 32, 20, 8 and -4, to 32, 26, 20 and 14, which keeps the spacing and reverses the order.
    const double shuffle = leader_shuffle - 2 * spacing * place_in_train;
    w.tweens.start(*this, property::x, x, x + toward(left, shuffle), shuffle_frames,
                   curve::quad_out);
  }

  int place_in_train = 0;
  int hops = 0;       // how many it is to the left of its start
  bool stop = false;  // this hop is the last before the turn
  handle<lazy_loaf_outline> outline;
};
QUORBEL_OBJECT(bread);

struct lazy_loaf_slice : object<lazy_loaf_slice, bread>, spare_settings {
  static void describe(kind<lazy_loaf_slice>& k) { spare_flag(k, "sleeping"); }
};
QUORBEL_OBJECT(lazy_loaf_slice);

// The leader: it makes the slices, and tells them when to stop and when to turn.
struct lazy_loaf : object<lazy_loaf, bread> {
  static constexpr int look_ahead = 18;
  static constexpr int probe_reach = 10;
  // The last slice runs 3 times 36, or 108, frames behind the leader, so on level ground it is
  // down before the turn.
  static constexpr double frames_to_turn = 120;

  static void describe(kind<lazy_loaf>& k) { k.setting("max_hops", &lazy_loaf::max_hops, 1, 20); }

  void create(world& w) override {
    bread::create(w);
    int place = 0;
    for (handle<bread>& slice : slices) {
      ++place;
      // The place is handed over during creation because bread::create() needs it for the first
      // rest.
      slice = w.create<lazy_loaf_slice>({x + spacing * place, y}, depth + 1,
                                        [&](bread& made) { made.place_in_train = place; });
    }
  }

  void step(world& w) override {
    bread::step(w);
    // hop_on() has already counted the hop in progress, so this asks whether the train should end
    // with it.
    if (hopping && far_enough(w)) tell_train(w, [](bread& each) { each.stop = true; });
  }

  void land(world& w) override {
    // Must come before bread::land(), which clears `stop`.
    if (stop) tell_train(w, [](bread& each) { each.timers.set(turn_timer, frames_to_turn); });
    bread::land(w);
  }

  bool far_enough(const world& w) const {
    const int ahead = left ? bounds().left - look_ahead : bounds().right + look_ahead;
    // Going left the limit is max_hops, and going right it is the start. A missing floor or a wall
    // ahead ends the run sooner.
    return (left ? hops >= max_hops : hops <= 0) ||
           !w.solid_at(ahead, start_bbox_bottom + probe_reach) ||
           w.solid_at(ahead, start_bbox_bottom - probe_reach);
  }

  template <class Order>
  void tell_train(world& w, Order order) {
    // The leader obeys its own order too, and slices that no longer exist are passed over.
    order(*this);
    for (const handle<bread> slice : slices) {
      if (bread* follower = w.get(slice)) order(*follower);
    }
  }

  int max_hops = 2;
  std::array<handle<bread>, 3> slices;
};
QUORBEL_OBJECT(lazy_loaf);

}  // namespace quorbel
