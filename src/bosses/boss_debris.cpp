/*
 * Gives the shards and drops of a shattered boss a random look and their own gib_style, and leaves
 * the rest of their behaviour to bouncing_gib.
 */
#include "bosses/boss_debris.h"

#include <array>

namespace quorbel {
namespace {

constexpr std::array shards{"spr_boss4_shard1"_sprite, "spr_boss4_shard2"_sprite,
                            "spr_boss4_shard3"_sprite, "spr_boss4_shard4"_sprite};
constexpr std::array drops{"spr_boss4_drop1"_sprite, "spr_boss4_drop2"_sprite};

// Both ends of between can come up, hence N - 1: the four shards give an index from 0 to 3.
template <std::size_t N>
sprite_id any_of(world& w, const std::array<sprite_id, N>& looks) {
  return looks[w.whimsy.between(0, static_cast<int>(N) - 1)];
}

}  // namespace

void boss4_shard::describe(kind<boss4_shard>& k) { k.sprite(shards[0]); }

void boss4_shard::create(world& w) {
  bouncing_gib::create(w);
  // Picked after the base's create, so that this look replaces the one set in describe.
  sprite = any_of(w, shards);
}

gib_style boss4_shard::style() const {
  return {.spins = false,
          .shortest = 100,
          .longest = 300,
          .bounce_sound = "snd_glass_bounce"_sound,
          .end_sound = "snd_glass_bounce"_sound};
}

QUORBEL_OBJECT(boss4_shard);

void boss4_drop::describe(kind<boss4_drop>& k) { k.sprite(drops[0]); }

void boss4_drop::create(world& w) {
  bouncing_gib::create(w);
  sprite = any_of(w, drops);
}

gib_style boss4_drop::style() const {
  return {.spins = false, .longest = 0, .puffs = "spr_puff_booze"_sprite};
}

QUORBEL_OBJECT(boss4_drop);

}  // namespace quorbel
