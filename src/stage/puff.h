#pragma once

#include "engine/easing.h"
#include "frame/layers.h"
#include "stage/decor.h"

namespace quorbel {

// Plays its animation once and is gone.
struct puff : object<puff, decor> {
  static constexpr double half_size = 8;

  static void describe(kind<puff>& k);
  void step(world& w) override;
};

struct puff_style {
  sprite_id sprite = "spr_puff"_sprite;
  int depth = layers::effects;
  double frames = 18;
  curve shape = curve::back_out;
};

inline constexpr puff_style small_puffs{"spr_puff_small"_sprite};

// A puff with its top-left corner at `corner`, which drifts by `travel`.
puff& send_puff(world& w, point corner, point travel = {}, const puff_style& style = {});

// Four from `centre` along the diagonals, `reach` pixels each way: a pop or a pickup.
void puff_burst(world& w, point centre, double reach, const puff_style& style = small_puffs);

// Three from one corner, up, up-left and up-right: a landing or a splash.
void puff_splash(world& w, point corner, double reach = 32, const puff_style& style = {});

// Three along the edge of `thing` that has just struck something, thrown back from it. `heading`
// is the way it was going: one of the four axis directions.
void puff_impact(world& w, const instance& thing, point heading, const puff_style& style = {});

}  // namespace quorbel
