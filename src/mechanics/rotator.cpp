// The rotator and the swing: hubs with chain arms, and something hung at the end of each.

#include <span>

#include "engine/kind.h"
#include "engine/world.h"
#include "mechanics/rotator_rider.h"
#include "mechanics/spare_settings.h"
#include "mechanics/speed_tracker.h"
#include "stage/families.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double chain_step = 16;
constexpr int steps_per_link = 2;
constexpr double hard_speed_factor = 1.5;

// Unit directions with y growing downward, so the first arm points up. Each is scaled by a
// distance where it is used.
constexpr point cross_arms[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr point hanging_arm[] = {{0, 1}};

}  // namespace

// The ends move themselves. The links touch nothing, so the hub only draws them.
struct hubs : object<hubs> {
  static void describe(kind<hubs>& k) {
    // Several values can lead to one type, and "none" becomes an empty name, which create and draw
    // take as no ends and no chains. A type added here must also be a rotator_rider, because hang
    // casts to it.
    k.choice("object_to_rotate", &hubs::object_to_rotate,
             {{"none", ""},
              {"rotator_balloon", "rotator_balloon"},
              {"66", "rotator_balloon"},
              {"spiked_ball", "spiked_ball"},
              {"108", "spiked_ball"},
              {"saw", "saw"},
              {"333", "saw"},
              {"saw694", "saw694"},
              {"cupcake_snake", "cupcake_snake"},
              {"cupcake_snake_body", "cupcake_snake_body"},
              {"flamethrower", "flamethrower"},
              {"old_flamethrower714", "old_flamethrower714"},
              {"rotator_platform", "rotator_platform"},
              {"409", "rotator_platform"}});
    k.setting("chain_length", &hubs::chain_length, 0, 32);
    k.setting("rotate_speed", &hubs::rotate_speed, -300, 300);
  }

  void create(world& w) override {
    if (object_to_rotate.empty()) return;
    // The motion has to be complete before the loop, since hang passes it to each end.
    motion = {law(), rotate_speed * hard_factor(w, hard_speed_factor)};
    // The end sits one step beyond the last link: with a chain_length of 3 the links are at 16, 32
    // and 48 pixels from the centre and the end is at 64.
    for (const point arm : arms()) hang(w, end_of(arm), arm * ((chain_length + 1) * chain_step));
  }

  // The chains and the cog are drawn from this motion, so they turn only because it advances here,
  // apart from the ends.
  void step(world& /*w*/) override { motion.advance(); }

  void draw(const world& /*w*/, canvas& c) const override {
    if (!object_to_rotate.empty()) {
      for (const point arm : arms()) draw_chain(c, motion.carry(arm));
    }
    draw_self(c);
    // The cog's angle is that of a rightward arm carried by the motion, so it turns in step with
    // the chains.
    c.sprite("spr_rotator_cog"_sprite, 0, centre(), {.angle = direction_of(motion.carry({1, 0}))});
  }

  std::string_view object_to_rotate;
  int chain_length = 0;
  double rotate_speed = 0;
  arm_motion motion;

 private:
  virtual arm_motion::law law() const = 0;
  virtual std::span<const point> arms() const = 0;
  virtual std::string_view end_of(point /*arm*/) const { return object_to_rotate; }

  void hang(world& w, std::string_view type_name, point arm) const {
    instance& end = w.create(type_name, centre() + arm, depth - 1);
    // An object is created by its position, which need not be its centre, so it is moved by the
    // difference. If the end should be centred on 300, 200 and its centre comes out at 316, 216,
    // it moves by -16, -16.
    end.place(end.position() + (centre() + arm - end.centre()));
    // The cast is to a reference, so a type that is not a rotator_rider throws std::bad_cast here
    // rather than giving null.
    dynamic_cast<rotator_rider&>(end).attach_to_rotator(end, centre(), motion);
  }

  void draw_chain(canvas& c, point along) const {
    const look turned{.angle = direction_of(along)};
    for (int steps = 1; steps <= chain_length; ++steps) {
      // Odd steps are joints and even steps are links, so a chain_length of 3 draws joint, link,
      // joint, going outward.
      const sprite_id piece = steps % steps_per_link == 0 ? "spr_rotator_chain"_sprite
                                                          : "spr_rotator_chain_joint"_sprite;
      c.sprite(piece, 0, centre() + along * (steps * chain_step), turned);
    }
  }
};
QUORBEL_OBJECT(hubs);

struct rotator : object<rotator, hubs> {
  static void describe(kind<rotator>& k) {
    k.sprite("spr_rotator"_sprite);
    k.setting("alternate_spikes", &rotator::alternate_spikes);
    k.setting("alternate_saws", &rotator::alternate_saws);
  }

  arm_motion::law law() const override { return arm_motion::law::rotator; }
  std::span<const point> arms() const override { return cross_arms; }

  // Only the left and right arms can differ from object_to_rotate, and spikes win if both flags
  // are set. With no object_to_rotate, create returns before it asks, so the flags then have no
  // effect.
  std::string_view end_of(point arm) const override {
    const bool level = arm.y == 0;
    if (level && alternate_spikes) return "spiked_ball";
    if (level && alternate_saws) return "saw";
    return object_to_rotate;
  }

  bool alternate_spikes = false;
  bool alternate_saws = false;
};
QUORBEL_OBJECT(rotator);

struct swing : object<swing, hubs>, spare_settings {
  static void describe(kind<swing>& k) {
    k.sprite("spr_swing"_sprite);
    spare_flag(k, "alternate_spikes");
    spare_number(k, "delay", 0, 60);
  }

  // These stand in for the hub's zeros when a room gives no values. With 8 links the end hangs (8
  // + 1) * 16 = 144 pixels below the centre.
  swing() {
    chain_length = 8;
    rotate_speed = 100;
  }

  arm_motion::law law() const override { return arm_motion::law::swing; }
  std::span<const point> arms() const override { return hanging_arm; }
};
QUORBEL_OBJECT(swing);

struct rotator_platform : object<rotator_platform, platforms>, rotator_rider {
  static void describe(kind<rotator_platform>& k) { k.sprite("spr_rotator_platform"_sprite); }

  void step(world& /*w*/) override {
    // The ride comes first, so that the tracker follows the position just reached. In the other
    // order carry_speed would lag a frame behind the platform.
    ride(*this);
    tracker.follow(position());
  }

  double carry_speed() const override { return tracker.speed().x; }
  bool orbits() const override { return hung(); }

  speed_tracker tracker;
};
QUORBEL_OBJECT(rotator_platform);

}  // namespace quorbel
