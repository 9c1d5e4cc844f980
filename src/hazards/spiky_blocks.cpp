/*
 * Runs travelling blocks whose spikes are a separate sprite, in three variants that differ in
 * look, settings and travel. The shared type draws both sprites and keeps the tracker on the
 * block's position. A variant must choose its spikes before it is drawn, and may replace
 * travel_style to move by other rules.
 */
#include "hazards/spiky_blocks.h"

#include "engine/world.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double spike_length = 12;
constexpr double gentle_hard_factor = 0.9;

}  // namespace

void spiky_blocks::describe(kind<spiky_blocks>& k) {
  path_settings(k);
  remote_settings(k);
}

path_style spiky_blocks::travel_style(const world& w) const {
  if (today_has(w, quirk::gentle_spiky_blocks)) return {.hard_factor = gentle_hard_factor};
  return {};
}

void spiky_blocks::end_step(world& /*w*/) { tracker.follow(position()); }

void spiky_blocks::draw(const world& /*w*/, canvas& c) const {
  // The spikes come first so that the block covers their inner part. Their sprite sticks out by 12
  // pixels, so a block at (100, 200) has it drawn at (88, 188).
  if (!no_spikes) c.sprite(spikes, 0, position() - point{spike_length, spike_length});
  draw_self(c);
}

QUORBEL_OBJECT(spiky_blocks);

struct wide_spiky_block : object<wide_spiky_block, spiky_blocks> {
  wide_spiky_block() { spikes = "spr_wide_block_spikes"_sprite; }

  static void describe(kind<wide_spiky_block>& k) {
    k.sprite("spr_wide_spiky_block"_sprite).setting("no_spikes", &spiky_blocks::no_spikes);
  }
};
QUORBEL_OBJECT(wide_spiky_block);

struct tall_spiky_block : object<tall_spiky_block, spiky_blocks> {
  static void describe(kind<tall_spiky_block>& k) { k.sprite("spr_tall_spiky_block"_sprite); }

  void create(world& w) override {
    spiky_blocks::create(w);
    // Chosen here and not in a constructor, as in the other variants, because the day's quirk can
    // be read only through the world.
    spikes = today_has(w, quirk::top_spikes_on_tall_blocks) ? "spr_wide_block_spikes_top"_sprite
                                                            : "spr_tall_block_spikes"_sprite;
  }
};
QUORBEL_OBJECT(tall_spiky_block);

// It sets off without the usual lag, heeds no cue, and hard mode spares it on no day.
struct medium_spiky_block : object<medium_spiky_block, spiky_blocks> {
  medium_spiky_block() { spikes = "spr_medium_block_spikes"_sprite; }

  static void describe(kind<medium_spiky_block>& k) { k.sprite("spr_medium_spiky_block"_sprite); }

  // Doesn't call the shared version, so the gentle quirk has no effect here.
  path_style travel_style(const world& /*w*/) const override {
    return {.start_lag = 0, .takes_cue = false};
  }
};
QUORBEL_OBJECT(medium_spiky_block);

}  // namespace quorbel
