/*
 * Looks up a room's habitat by its exact name and falls back on the defaults. Fields that an entry
 * leaves out keep their defaults too, so "MapSnow" differs only in being windless.
 */
#include "stage/habitat.h"

#include <algorithm>

#include "engine/world.h"

namespace quorbel {
namespace {

constexpr habitat ordinary;
constexpr habitat exceptions[] = {
    {.room = "Title", .title_crabs = true, .title_fish = true},
    {.room = "Ending", .title_crabs = true},
    {.room = "MapSea", .tame = true},
    {.room = "MapSewer", .tame = true},
    {.room = "MapJungle", .tame = true, .fly = "spr_firefly"_sprite},
    {.room = "MapDesert", .tame = true, .fly = "spr_fly_black"_sprite},
    {.room = "MapSnow", .windless = true},
    {.room = "World4Select", .fly = "spr_fly_white"_sprite},
    {.room = "CutsceneJungle", .fly = "spr_firefly"_sprite},
    {.room = "CutsceneSnow", .windless = true},
    {.room = "CutsceneTemple", .fly = "spr_fly_white"_sprite, .flies_watch = "cutscene_pibbet"},
};

}  // namespace

const habitat& habitat_of(const world& w) {
  const habitat* found = std::ranges::find(exceptions, w.room().name, &habitat::room);
  // Both results are constants that last as long as the program, so callers may keep the
  // reference.
  return found != std::end(exceptions) ? *found : ordinary;
}

}  // namespace quorbel
