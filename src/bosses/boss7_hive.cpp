#include <cmath>
#include <limits>

#include "bosses/boss7.h"
#include "enemies/mustard_ball.h"
#include "engine/object_type.h"
#include "frame/sounds.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr two_ways hive_looks{"spr_boss7_hive_left"_sprite, "spr_boss7_hive_right"_sprite};
constexpr two_ways bee_looks{"spr_boss7_bee_left"_sprite, "spr_boss7_bee_right"_sprite};

// Where the bees come out, from the hive's top-left corner, and how they scatter from there when
// the hive hangs right of its tree. On the other side they go the other way.
constexpr point bee_door{-14, -62};  // from its middle, and up from its bottom
constexpr point scatter_right_of_tree[] = {{-32, -48}, {0, -32}, {-64, -32}};
constexpr point scatter_left_of_tree[] = {{64, -32}, {0, -32}, {32, -32}};
constexpr double scatter_frames = 18;

// It hangs by a cord from the branch above where it was placed, and pays it out as it drops.
constexpr double cord_above = 10;
constexpr double cord_width = 2;
constexpr colour cord_colour = rgb(0x6b4a3a);

// The middle of the meadow tree that it hangs from: the nearest one. A hive with no tree hangs
// from its own middle.
double middle_of_its_tree(const world& w, const instance& hive) {
  const double own = hive.x + hive.width() / 2;
  double found = own;
  double nearest = std::numeric_limits<double>::infinity();
  const object_type* tree = find_object_type("meadow_tree");
  if (tree == nullptr) return own;
  for (const instance& each : w.all(tree->key)) {
    const double middle = each.x + each.width() / 2;
    if (std::abs(middle - own) < nearest) nearest = std::abs(middle - own), found = middle;
  }
  return found;
}

}  // namespace

void boss7_hive::describe(kind<boss7_hive>& k) {
  k.sprite(hive_looks.left);
  k.contact(&boss7_hive::touch_mustard);
}

void boss7_hive::create(world& /*w*/) { start_y = y; }

// The trees are not all made when it is, so it finds its own once the room has started.
void boss7_hive::room_started(world& w) {
  center = middle_of_its_tree(w, *this);
  if (x + width() / 2 > center) sprite = hive_looks.right;
}

void boss7_hive::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case raise_timer:
      w.tweens.move_to(*this, {x, start_y}, drop_frames, curve::quad_in_out);
      timers.set(rest_timer, drop_frames);
      break;
    case rest_timer: dropped = false; break;
    case flash_timer: flash_white = false; break;
    case settle_timer:
      play_sound(w, "snd_bee_sound"_sound);
      hit = false;
      break;
    default: break;
  }
}

void boss7_hive::draw(const world& /*w*/, canvas& c) const {
  const double middle = x + width() / 2;
  c.line({middle, start_y - cord_above}, {middle, y + 4}, cord_width, cord_colour);
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

void boss7_hive::set_off(world& w, const boss_button& /*group*/) { drop_hive(w); }

void boss7_hive::drop_hive(world& w) {
  if (dropped) return;
  dropped = true;
  w.tweens.move_to(*this, {x, start_y + drop}, drop_frames, curve::bounce_out);
  timers.set(raise_timer, drop_frames + low_frames);
}

// Wherever it hangs: low, high or on its way.
void boss7_hive::touch_mustard(world& w, mustard_ball& ball) {
  if (hit) return;
  play_sound(w, "snd_boss_hurt"_sound);
  hit = flash_white = true;
  timers.set(flash_timer, flash_frames);
  timers.set(settle_timer, hit_frames);
  w.remove(ball);

  const bool right_of_tree = x + width() / 2 > center;
  const point door{x + width() / 2 + bee_door.x, y + height() + bee_door.y};
  for (int i = 0; i < swarm; ++i) {
    const point away = right_of_tree ? scatter_right_of_tree[i] : scatter_left_of_tree[i];
    auto& bee = w.create<boss7_bee>(door, depth - 1);
    bee.sprite = bee_looks(right_of_tree);
    w.tweens.move_by(bee, away, scatter_frames, curve::quad_in);
  }
}

QUORBEL_OBJECT(boss7_hive);

void boss7_bee::describe(kind<boss7_bee>& k) { k.sprite(bee_looks.right); }

void boss7_bee::create(world& /*w*/) { timers.set(scatter_timer, scatter_frames); }

void boss7_bee::on_timer(world& w, timer_id /*timer*/) {
  homing = true;
  target_ = w.first<boss7>();
}

// Its boss gone, it has nothing to sting: a puff, and it is off home.
void boss7_bee::step(world& w) {
  if (!homing) return;
  const boss7* bottle = w.get(target_);
  if (bottle == nullptr) {
    send_puff(w, position(), {}, small_puffs);
    w.remove(*this);
    return;
  }
  const point aim{bottle->x + bottle->width() / 2, bottle->y + bottle->height() / 2};
  x += (aim.x - x) / closing;
  y += (aim.y - y) / closing;
}

QUORBEL_OBJECT(boss7_bee);

}  // namespace quorbel
