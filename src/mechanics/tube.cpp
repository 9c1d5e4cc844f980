/*
 * Joins straight pieces and bends into tubes and sends the hero along them. capture_in_tube and
 * push_along_tube just start timers; when these run out, the first marks the hero as inside and
 * the second gives him his speed. At the start of the room each piece looks for a neighbour at
 * both its ends, and draw uses the answers to choose between a band and an open mouth. Every shape
 * is one template, filled with a heading in and a heading out.
 */
#include "mechanics/tube.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "mechanics/depths.h"
#include "stage/hero_body.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double piece_size = 2 * tile_size;
constexpr double travel_speed = 10;
constexpr double hold_frames = 6;
constexpr double puff_reach = 32;

constexpr point up{0, -1};
constexpr point down{0, 1};
constexpr point left{-1, 0};
constexpr point right{1, 0};

// A quarter turn to the left, with y growing downwards: right (1, 0) gives up (0, -1), and up
// gives left.
constexpr point across(point heading) { return {heading.y, -heading.x}; }

}  // namespace

void tube::describe(kind<tube>& k) { k.sprite("spr_tube"_sprite).depth(before_hero); }

void tube::room_started(world& w) {
  // The way in lies against the heading: a piece entered going right has its neighbour on the
  // left.
  joined_behind_ = joined_toward(w, heading_in * -1);
  joined_ahead_ = joined_toward(w, heading_out);
}

bool tube::joined_toward(world& w, point side) const {
  // Any tube exactly one piece away counts as joined, whichever way it heads.
  return w.first_at<tube>(position() + side * piece_size) != nullptr;
}

bool tube::entered_backwards_by(const hero_body& hero) const {
  // The dot product is positive when the hero is on the side of the way out. For a piece at x =
  // 100 heading right, a hero at x = 140 gives 40 * 1, so he comes in backwards. A bend answers
  // false from either end.
  return straight() && (hero.x - x) * heading_out.x + (hero.y - y) * heading_out.y > 0;
}

void tube::capture_in_tube() { timers.set(capture_timer, hold_frames); }

void tube::push_along_tube() { timers.set(push_timer, hold_frames); }

void tube::on_timer(world& w, timer_id timer) {
  auto* hero = w.first<hero_body>();
  // He is looked up when the time is up, since he may have died or gone during the 6 frames.
  if (hero == nullptr || hero->dead) return;
  if (timer == capture_timer) {
    hero->in_tube = true;
  } else {
    // The direction is read from the hero now, not when the push was asked for. Both speeds are
    // set, so nothing is left of his earlier motion across the tube.
    const point speed = travel(hero->tube_reverse) * travel_speed;
    hero->hspeed = speed.x;
    hero->vspeed = speed.y;
  }
}

void tube::puff_out(world& w, bool reverse) const {
  if (!straight()) return;
  const point way = travel(reverse);
  const box edges = bounds();
  point corner = position() - point{puff::half_size, puff::half_size};
  if (way == up) corner.y = edges.top - puff::half_size;
  if (way == down) corner.y = edges.bottom + puff::half_size;
  if (way == left) corner.x = edges.right - puff::half_size;
  if (way == right) corner.x = edges.left;
  // One puff goes straight on and two go aslant. Heading right, they travel (32, 0), (32, 32) and
  // (32, -32).
  for (const double spread : {0, -1, 1}) {
    send_puff(w, corner, (way + across(way) * spread) * puff_reach);
  }
}

// The pictures are of a piece entered going right; a bend leaves going down.
void tube::draw(const world& /*w*/, canvas& c) const {
  // The bend's picture turns right, so a left turn such as right to up is mirrored before it is
  // rotated to the heading in. A straight piece does not match and stays unmirrored.
  const bool turns_left = heading_out == across(heading_in);
  c.sprite(straight() ? sprite : "spr_tube_bend"_sprite, frame, position(),
           {.yscale = turns_left ? -1.0 : 1.0, .angle = direction_of(heading_in)});
  draw_joint(c, heading_in * -1, joined_behind_);
  draw_joint(c, heading_out, joined_ahead_);
}

void tube::draw_joint(canvas& c, point side, bool joined) const {
  // The joint is centred on the end of the piece, half a piece from its position.
  c.sprite(joined ? "spr_tube_band"_sprite : "spr_tube_mouth"_sprite, frame,
           position() + side * (piece_size / 2), {.angle = direction_of(side)});
}

QUORBEL_OBJECT(tube);

// The parameters are references to the heading constants above, so each pair of them names a type
// of its own. The base depends on the parameters too, which is why its members need `this->`.
template <const point& In, const point& Out>
struct tube_shape : object<tube_shape<In, Out>, tube> {
  tube_shape() {
    this->heading_in = In;
    this->heading_out = Out;
  }
};

using tube_right = tube_shape<right, right>;
using tube_left = tube_shape<left, left>;
using tube_up = tube_shape<up, up>;
using tube_down = tube_shape<down, down>;
using tube_right_down = tube_shape<right, down>;
using tube_right_up = tube_shape<right, up>;
using tube_left_down = tube_shape<left, down>;
using tube_left_up = tube_shape<left, up>;
using tube_down_right = tube_shape<down, right>;
using tube_down_left = tube_shape<down, left>;
using tube_up_right = tube_shape<up, right>;
using tube_up_left = tube_shape<up, left>;

QUORBEL_OBJECT(tube_right);
QUORBEL_OBJECT(tube_left);
QUORBEL_OBJECT(tube_up);
QUORBEL_OBJECT(tube_down);
QUORBEL_OBJECT(tube_right_down);
QUORBEL_OBJECT(tube_right_up);
QUORBEL_OBJECT(tube_left_down);
QUORBEL_OBJECT(tube_left_up);
QUORBEL_OBJECT(tube_down_right);
QUORBEL_OBJECT(tube_down_left);
QUORBEL_OBJECT(tube_up_right);
QUORBEL_OBJECT(tube_up_left);

void tube_exit::describe(kind<tube_exit>& k) { k.sprite("spr_tube_exit"_sprite); }

QUORBEL_OBJECT(tube_exit);

}  // namespace quorbel
