/*
 * Starts the effects that cover or uncover the view, each as an object of its own at
 * transition_depth. The controller itself remembers only which wipes have run.
 */
#include "stage/transitions.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "stage/hero_body.h"
#include "stage/transition_effects.h"

namespace quorbel {
namespace {

point middle_of_view(const world& w) {
  return {globals(w).screen_width / 2.0, globals(w).screen_height / 2.0};
}

}  // namespace

void transitions::transition_in(world& w) const {
  const auto* hero = w.first<hero_body>();
  // Effects are fixed to the view, so the hero's place in the room is made relative to the view's
  // corner.
  w.create<opening_cells>(
      hero != nullptr ? hero->position() - globals(w).screen().corner() : middle_of_view(w),
      transition_depth);
  if (w.room().name != "Title") play_sound(w, "snd_transition_in"_sound);
}

void transitions::transition_out(world& w) const {
  w.create<closing_cells>(middle_of_view(w), transition_depth);
  play_sound(w, "snd_transition_out"_sound);
}

void transitions::spin_transition_out(world& w) const {
  w.create<spinning_cells>(middle_of_view(w), transition_depth);
  play_sound(w, "snd_transition_out"_sound);
}

void transitions::start_wipe(world& w, wipe which) {
  const unsigned bit = 1U << static_cast<unsigned>(which);
  // One bit stands for each wipe: out_left is 3, so its bit is 8, and a second call with it
  // returns here.
  if ((wipes_run_ & bit) != 0) return;
  wipes_run_ |= bit;
  // The cover of a wipe out does not remove itself, so it would otherwise hide the next wipe in.
  w.remove_all<wipe_cover>();
  w.create<wipe_cover>({}, transition_depth, [&](wipe_cover& cover) { cover.which = which; });
}

transitions& room_transitions(world& w) {
  // A sleeping controller must be found too, or a second one would start with an empty wipes_run_.
  auto* found = w.first_even_asleep<transitions>();
  if (found == nullptr) return w.create<transitions>({}, transition_depth);
  w.activate(*found);
  return *found;
}

QUORBEL_OBJECT(transitions);

}  // namespace quorbel
