/*
 * Works out, without keeping state, whether today's stage carries a quirk, how far hard mode
 * scales a value and whether a thing has left the room for good. The quirks come from one table of
 * days, searched afresh at each call.
 */
#include "stage/stage_rules.h"

#include <algorithm>
#include <array>

#include "frame/globals.h"
#include "frame/stage_number.h"

namespace quorbel {
namespace {

struct quirk_days {
  quirk which;
  // Shorter lists are filled up with zeros, so today_has() must turn a stage number of 0 away
  // before it searches.
  std::array<int, 5> days;
};

constexpr quirk_days exceptions[] = {
    {quirk::gentle_spiky_blocks, {17, 27}},
    {quirk::steady_right_cannons, {17, 28, 36, 37, 44}},
    {quirk::steady_other_cannons, {18, 36, 39}},
    {quirk::gentle_burgers, {36}},
    {quirk::steady_hotdogs_and_timers, {37}},
    {quirk::eager_boulders, {38}},
    {quirk::steady_buckets, {49}},
    {quirk::sinking_daikon, {27}},
    {quirk::daikon_crates_left, {38, 49}},
    {quirk::daikon_crates_right, {38}},
    {quirk::crates_float_on_boss_water, {30}},
    {quirk::possum_boulders, {40}},
    {quirk::loose_crate_landings, {44}},
    {quirk::liquid_drains_at_goal, {49}},
    {quirk::top_spikes_on_tall_blocks, {49}},
    {quirk::hovering_sundae, {248}},
};

constexpr double lost_margin = 320;

}  // namespace

bool today_has(const world& w, quirk which) {
  const int today = stage_number_of(w.room().own_name);
  return today != 0 && std::any_of(std::begin(exceptions), std::end(exceptions), [&](auto& row) {
           return row.which == which && std::count(row.days.begin(), row.days.end(), today) > 0;
         });
}

double hard_factor(const world& w, double factor) { return globals(w).hard_mode ? factor : 1; }

bool lost_outside_room(const world& w, const instance& thing, bool falls) {
  const room_plan& room = w.room();
  // A speed of 0 counts as leaving. In a room 640 wide, a thing at x 970 is past 640 + 320 and
  // lost at hspeed 0, but not at -1.
  return (thing.x < -lost_margin && thing.hspeed <= 0) ||
         (thing.x > room.width + lost_margin && thing.hspeed >= 0) ||
         (thing.y < -lost_margin && thing.vspeed <= 0 && !falls) ||
         (thing.y > room.height + lost_margin && thing.vspeed >= 0);
}

}  // namespace quorbel
