/*
 * Picks the child for a stage, dresses it and takes the stage from its conversation to its end.
 * create fixes the type, and show builds the sprite names from it. A timer either opens the dialog
 * or, when there is nothing to hear, goes straight to dialog_closed, which launches the rocket or
 * finishes the stage and then reports achievements.
 */
#include "stage/baby.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/achievements.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "frame/stage_number.h"
#include "stage/families.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr int everyday_children = 5;
constexpr std::array possum_days{24, 64, 120, 161, 207, 246, 290, 321, 347};

struct special_day {
  int stage;
  int child;
};

// The children who dress for these days are a tile taller.
constexpr std::array<special_day, 10> special_days{{{1, 22},
                                                    {14, 23},
                                                    {91, 18},
                                                    {107, 19},
                                                    {139, 14},
                                                    {304, 21},
                                                    {358, 20},
                                                    {359, 20},
                                                    {365, 22},
                                                    {366, 24}}};

void report_achievements(world& w) {
  switch (stage_number(w)) {
    case 6: return unlock_trophy(w, trophy::level6);
    case 8: return unlock_trophy(w, trophy::level8);
    // Stage 18 earns both a trophy and a store achievement, so it takes two calls.
    case 18: unlock_trophy(w, trophy::level18); return unlock_store_achievement(w, "ACH_POSSUM");
    case 19: return unlock_trophy(w, trophy::level19);
    default: return;
  }
}

}  // namespace

int baby_type_for(int stage, bool possum_mode) {
  // Special days win over the possum rule and the everyday turn: stage 1 gives child 22, in possum
  // mode too.
  const auto special = std::ranges::find(special_days, stage, &special_day::stage);
  if (special != special_days.end()) return special->child;
  if (!possum_mode && std::ranges::count(possum_days, stage) != 0) return possum_child;
  // Runs through 1 to 5: stage 5 gives 9 % 5 + 1 = 5, and stage 6 gives 10 % 5 + 1 = 1. Adding 4
  // instead of taking 1 away keeps stage 0 from going negative; it gives 5.
  return (stage + everyday_children - 1) % everyday_children + 1;
}

void baby::describe(kind<baby>& k) {
  k.sprite("spr_baby1_left"_sprite);
  k.setting("left", &baby::left)
      .setting("dialog_text", &baby::dialog_text)
      .setting("launches_rocket", &baby::launches_rocket);
}

void baby::create(world& w) {
  baby_type_number = baby_type_for(stage_number(w), globals(w).possum_mode);
  // Lifted a tile to make room for the extra height, as y grows downwards.
  if (baby_type_number > possum_child) y -= tile_size;
  show(pose::stand);
}

void baby::show(pose next) {
  constexpr std::array suffixes{"", "_jump", "_crouch"};
  // Child 3 facing left in a jump is "spr_baby3_left_jump". The suffixes must keep the order of
  // pose.
  sprite = sprite_named("spr_baby" + std::to_string(baby_type_number) +
                        (left ? "_left" : "_right") + suffixes.at(static_cast<std::size_t>(next)));
}

// A conversation is heard once for each time the stage is chosen, however often it is restarted.
void baby::on_timer(world& w, timer_id /*timer*/) {
  game_globals& g = globals(w);
  // Later timers on the same child end here, so the conversation and the finish are not set off
  // again.
  if (std::exchange(dialog_complete, true)) return;
  if (g.possum_mode || g.dialog_read) return dialog_closed(w);
  g.dialog_read = true;

  conversation talk{dialog_text, "baby" + std::to_string(baby_type_number), g.character};
  // Stage 0 stands for no day, and the dialog_text set on the object is used then.
  if (const int stage = stage_number(w)) talk.dialog_text = day_of(stage).dialog;
  // With the possum, the player's character takes the first place in the talk.
  if (baby_type_number == possum_child) std::swap(talk.character_1, talk.character_2);
  open_dialog(w, std::move(talk), this);
}

void baby::dialog_closed(world& w) {
  if (launches_rocket) {
    // With a rocket, finish_stage is not called from here; the launch takes its place.
    for (launch_pads& rocket : w.all<launch_pads>()) rocket.launch_rocket_room(w);
  } else {
    for (hero_body& hero : w.all<hero_body>()) hero.finish_stage(w);
  }
  report_achievements(w);
}

QUORBEL_OBJECT(baby);

}  // namespace quorbel
