/*
 * Runs the bus of a cutscene and the smoke of a crashed one. take_aboard starts the pop-up timer,
 * which sets itself again for each passenger; the call after the last starts the skid, and the
 * spin timer ends that and lets step speed the bus up. Meanwhile three timers renew themselves for
 * puffs and engine loudness. The passengers are objects of their own, reached through handles, and
 * end_step hands them the bus's place and pose.
 */
#include "story/bus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas.h"
#include "engine/catalogue.h"
#include "engine/geometry.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

enum : timer_id { skid_puff_timer, pop_up_timer, exhaust_timer, engine_timer, spin_timer };

constexpr double top_speed = units(16);
constexpr double speed_change = units(0.5);  // each frame, without the step scale
constexpr double sunk_inside = 22;           // where the passengers wait in the beach scene
constexpr double pop_height = 20;
constexpr int pop_frames = 18;
constexpr int first_pop = 6;
constexpr int skid_puff_period = 6;
constexpr int exhaust_period = 24;
constexpr int engine_period = 6;
constexpr int spin_frames = 120;
constexpr double engine_fade = 0.2;  // a hundredth of the loudness for each pixel off centre

// How the body sits on its wheels in each of its looks, as the drawings pose it: tipped back about
// the rear hub, and lifted on its springs on every other frame.
constexpr point rear_hub{78, 138};

struct body_pose {
  double lean = 0;
  double bob = 0;
};

// The two drawings alternate by the whole part of the frame: in the skid, frame 3.7 counts as 3,
// which is odd, so the lean is 1.5 + 0.6 = 2.1 and the bob 1.
body_pose pose_of(sprite_id look, double frame) {
  const int odd = static_cast<int>(std::floor(frame)) % 2;
  if (look == "spr_bus_drive"_sprite) return {0, 1.2 * odd};
  if (look == "spr_bus_skid"_sprite) return {1.5 + 0.6 * odd, 1.0 * odd};
  if (look == "spr_bus_go"_sprite) return {0.8, 1.2 * odd};
  return {};
}

}  // namespace

void bus_passenger::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  style.angle = lean;
  // This is the sprite's origin as seen from the hub, already lifted. Turning it and adding the
  // hub back tips the child about the wheel; with no lean the hub cancels out and only the lift is
  // left.
  const point lifted = point{0, -bob} - rear_hub;
  c.sprite(sprite, frame, position() + rear_hub + rotated(lifted, lean), style);
}

void bus::describe(kind<bus>& k) { k.sprite("spr_bus_drive"_sprite); }

void bus::create(world& w) {
  const double sunk = w.room().name == "CutscenePibbet3Intro" ? sunk_inside : 0;
  for (std::size_t seat = 0; seat < passengers_.size(); ++seat) {
    auto& passenger = w.create<bus_passenger>({x, y + sunk}, depth + 1);
    passenger.sprite = sprite_named("spr_bus_passenger" + std::to_string(seat + 1));
    passengers_.at(seat) = passenger;
  }
  // The engine starts silent, before the sound is played, and gets its first real loudness when
  // the engine timer runs six frames later.
  w.audio.set_gain("snd_bus_drive"_sound, 0);
  play_sound(w, "snd_bus_drive"_sound);
  timers.set(skid_puff_timer, skid_puff_period);
  timers.set(exhaust_timer, exhaust_period);
  timers.set(engine_timer, engine_period);
}

void bus::take_aboard(world& /*w*/) {
  // The count stays 1 until the first pop, so another child boarding within those 6 frames sets
  // the wait afresh. After that, boarding changes nothing here.
  if (passenger_count_ == 1) timers.set(pop_up_timer, first_pop);
}

void bus::step(world& /*w*/) {
  if (speed_up_ && hspeed < top_speed) hspeed += speed_change;
  if (slow_down) {
    // The floor of zero keeps braking from turning into reverse, and the flag clears itself at a
    // stand, so it needs setting only once.
    hspeed = std::max(0.0, hspeed - speed_change);
    if (hspeed == 0) slow_down = false;
  }
}

void bus::end_step(world& w) {
  const body_pose pose = pose_of(sprite, frame);
  for (const handle<bus_passenger>& seat : passengers_) {
    if (bus_passenger* passenger = w.get(seat)) {
      // Only x is followed. Copying y as well would undo the pop-up tween and the sunken start.
      passenger->x = x;
      passenger->lean = pose.lean;
      passenger->bob = pose.bob;
    }
  }
}

void bus::on_removed(world& w) {
  // The passengers would otherwise stay behind in the room without their bus.
  for (const handle<bus_passenger>& seat : passengers_) w.remove(seat);
}

void bus::on_timer(world& w, timer_id timer) {
  const box body = bounds();
  switch (timer) {
    case skid_puff_timer:
      // The timer runs on outside a skid too, so the flag alone decides whether dirt flies.
      if (skid_) {
        send_puff(w, {body.left + 56.0, body.bottom - 8.0}, {-32, -32},
                  {.sprite = "spr_puff_dirt"_sprite, .depth = depth - 1});
      }
      timers.set(skid_puff_timer, skid_puff_period);
      break;
    case exhaust_timer:
      send_puff(w, {body.left - 12.0, body.bottom - 42.0}, {-5, -24},
                {.sprite = "spr_puff_small"_sprite, .depth = depth + 1});
      timers.set(exhaust_timer, exhaust_period);
      break;
    case engine_timer:
      set_engine_loudness(w);
      timers.set(engine_timer, engine_period);
      break;
    case pop_up_timer: pop_up_next(w); break;
    // What remains is the spin timer: the wheels have spun for their 120 frames and now grip.
    default:
      speed_up_ = true;
      skid_ = false;
      sprite = "spr_bus_go"_sprite;
  }
}

// After the first child boards, the calls come at frames 6, 24, 42, 60 and 78 for the five seats,
// and the one at 96 starts the skid. The count is one ahead of the seat's index, hence the minus
// one. A passenger who is gone still uses up a turn.
void bus::pop_up_next(world& w) {
  if (passenger_count_ < 6) {
    if (bus_passenger* passenger = w.get(passengers_.at(passenger_count_ - 1))) {
      w.tweens.move_by(*passenger, {0, -pop_height}, pop_frames, curve::quad_out);
    }
    ++passenger_count_;
    timers.set(pop_up_timer, pop_frames);
  } else if (!skid_) {
    skid_ = true;
    // Braking ends here, or step would go on taking speed away during the skid and after it.
    slow_down = false;
    w.audio.stop("snd_bus_brake"_sound);
    sprite = "spr_bus_skid"_sprite;
    play_sound(w, "snd_bus_drive"_sound);
    play_sound(w, "snd_bus_skid"_sound);
    timers.set(spin_timer, spin_frames);
  }
}

// Loudest in the middle of the view, and silent 500 pixels from it. Once the bus's front is past
// the right edge it keeps its last loudness.
void bus::set_engine_loudness(world& w) const {
  const rect view = globals(w).screen();
  if (x >= view.right() - width()) return;
  const double off_centre = std::abs(x + width() / 2 - view.centre().x);
  // At 250 pixels off centre this gives (100 - 50) / 100 = 0.5. Beyond 500 the difference is
  // negative, so it is held at zero.
  w.audio.set_gain("snd_bus_drive"_sound, std::max(0.0, 100 - engine_fade * off_centre) / 100);
}

void bus_crashed::describe(kind<bus_crashed>& k) { k.sprite("spr_bus_crashed"_sprite); }

void bus_crashed::create(world& /*w*/) { timers.set(smoke_timer, first_smoke); }

void bus_crashed::on_timer(world& w, timer_id /*timer*/) {
  // Each puff rises from a new spot on a stretch 40 pixels wide.
  const point vent{x + w.whimsy.between(256, 296), y + 44};
  send_puff(w, vent, {0, -64}, {.sprite = "spr_puff_smoke2"_sprite, .depth = depth + 1});
  timers.set(smoke_timer, smoke_period);
}

QUORBEL_OBJECT(bus_passenger);
QUORBEL_OBJECT(bus);
QUORBEL_OBJECT(bus_crashed);

}  // namespace quorbel
