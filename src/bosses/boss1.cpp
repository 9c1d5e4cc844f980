/*
 * Gives the walking boss its numbers and looks, and stages its end. A hazard's touch is handed to
 * thrown_from_pit(), and the landing that follows comes back through hurt_landing(), which acts
 * here just when he is dead. leave_remains() then swaps him for a key, a flattened body and four
 * flung pieces, all placed from his last position.
 */
#include "bosses/boss1.h"

#include "frame/layers.h"
#include "mechanics/lock_key.h"

namespace quorbel {
namespace {

// The bars in the talk part its paragraphs, and the speakers take turns, the hero first. Adding or
// dropping a single paragraph would hand the later lines to the wrong speaker.
constexpr boss_values own_values{
    .number = 1,
    .health = 3,
    .hard_health = 5,
    .walk_speed = 12,
    .talk =
        "Evening. Did a small radish come through here? Sticky hands. Singing about "
        "sausages.|NONE SHALL PASS THE GREAT GRUMBLEBUN! I guard this campfire, and I have "
        "never once been beaten.|I have carried a sleeping child up four flights of stairs. I "
        "am not afraid of a sandwich.|A SANDWICH?! I am a BURGER! There is a difference, and "
        "it is my bun!|Then you know how I feel. Squashed between my bed and a very loud "
        "child.",
};

constexpr walker_looks own_looks{
    .walking = {"spr_boss1_left"_sprite, "spr_boss1_right"_sprite},
    .turning = "spr_boss1_turn"_sprite,
    .falling = {"spr_boss1_left_fall"_sprite, "spr_boss1_right_fall"_sprite},
    .falling_deeper = {"spr_boss1_left_fall2"_sprite, "spr_boss1_right_fall2"_sprite},
};

constexpr two_ways dead_looks{"spr_boss1_dead_left"_sprite, "spr_boss1_dead_right"_sprite};

// Where his things come off him, from his top-left corner, and how hard they fly up.
struct flung {
  point from;
  double speed;  // units
};
constexpr flung glasses{{10, 42}, 80};
constexpr flung hat{{38, 16}, 90};
constexpr flung first_shoe{{12, 70}, 70};
constexpr flung second_shoe{{46, 70}, 70};

constexpr double squash_drop = 12;  // the flattened burger settles this far
constexpr double squash_frames = 18;

// The offset is the same whichever way he faces; `left` picks just the sprite. With him at (400,
// 300), the first shoe starts at (412, 370). The speed is negated because up is negative y.
template <class Thing>
Thing& fling(world& w, const instance& from, const flung& how, two_ways looks, bool left,
             int depth) {
  Thing& thing = w.create<Thing>(from.position() + how.from, depth);
  thing.sprite = looks(left);
  thing.vspeed = -units(how.speed);
  return thing;
}

}  // namespace

void boss1::describe(kind<boss1>& k) {
  k.sprite(own_looks.walking.left);
  k.contact(&boss1::touch_hazard);
}

const boss_values& boss1::values() const { return own_values; }
const walker_looks& boss1::looks() const { return own_looks; }

// Facing and sprite are set together so that they agree when the fight opens.
void boss1::begin_fight(world& /*w*/) {
  face_left = true;
  sprite = own_looks.walking.left;
}

void boss1::touch_hazard(world& w, hazards& hazard) { thrown_from_pit(w, hazard); }

// A landing after a hit that he survives leaves nothing behind; `dead` has to be set before he
// lands for the remains to appear.
void boss1::hurt_landing(world& w) {
  if (dead) leave_remains(w);
}

// His position and facing are read all the way down, so his removal comes last.
void boss1::leave_remains(world& w) {
  leave_key(w, *this, key_entrance::rising);

  // The body is made 12 pixels high and eased down by the same 12: with him at y 300 it starts at
  // 288 and settles at 300.
  auto& squashed =
      w.create<boss1_dead>(position() - point{0, squash_drop}, layers::instances,
                           [&](boss1_dead& body) { body.sprite = dead_looks(face_left); });
  w.tweens.move_by(squashed, {0, squash_drop}, squash_frames, curve::quad_in_out);

  const int front = layers::front_top;
  const int behind = squashed.depth + 1;
  fling<boss1_glasses>(w, *this, glasses,
                       {"spr_boss1_glasses_left"_sprite, "spr_boss1_glasses_right"_sprite},
                       face_left, front);
  fling<boss1_hat>(w, *this, hat, {"spr_boss1_hat_left"_sprite, "spr_boss1_hat_right"_sprite},
                   face_left, front);
  const two_ways shoe{"spr_boss1_shoe_left"_sprite, "spr_boss1_shoe_right"_sprite};
  // The shoes trade depths with his facing: looking left, the first lies behind the body and the
  // second in front; looking right, the reverse.
  fling<boss1_shoe>(w, *this, first_shoe, shoe, face_left, face_left ? behind : front);
  fling<boss1_shoe>(w, *this, second_shoe, shoe, face_left, face_left ? front : behind);
  w.remove(*this);
}

QUORBEL_OBJECT(boss1);

}  // namespace quorbel
