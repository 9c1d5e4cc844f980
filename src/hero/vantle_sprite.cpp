/*
 * Shows a costume in the hero's place. create builds a table of left and right pictures, one entry
 * per pose, from the character's id, and follow copies his position, depth and side and picks from
 * that table. Apart from this, a timer lets a costume that starts above ground snore until entered
 * is set.
 */
#include "hero/vantle_sprite.h"

#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "hero/pibbet.h"
#include "stage/effects.h"
#include "stage/start_point.h"

namespace quorbel {
namespace {

constexpr double usual_lift = 3;
constexpr double tall_lift = 11;
constexpr double saddle_lift = 27;  // his riding picture has its feet this much higher

constexpr timer_id snore_timer = 0;
constexpr int first_snore_frames = 6;
constexpr int snore_frames = 42;
constexpr double snore_inset = 24;
constexpr int snore_depth = -4;

std::string picture_stem(std::string_view id, std::string_view word) {
  return std::string("spr_").append(id).append("_").append(word);
}

}  // namespace

bool vantle_sprite::is_costume(std::string_view id) {
  // The "underground" picture alone stands for the whole costume, so a new costume must have one
  // to be accepted.
  return id != "pibbet" && has_asset(asset_kind::sprite, picture_stem(id, "underground"));
}

void vantle_sprite::create(world& w) {
  const std::string& id = globals(w).character;
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const pose_pictures& own = pictures_of(static_cast<pose>(i));
    // The entry stays empty, and follow recognises the missing pose by that.
    if (own.costume_word.empty()) continue;
    const std::string stem = picture_stem(id, own.costume_word);
    // For the id "peanut" and a word "walk" these are spr_peanut_walk_left and
    // spr_peanut_walk_right. A pose without sides gets the same picture twice.
    pictures_[i] = {sprite_named(own.sided() ? stem + "_left" : stem),
                    sprite_named(own.sided() ? stem + "_right" : stem)};
  }
  tall_ = id == "pineapple" || id == "daikonjr" || id == "peanut";
  if (starts_above_ground(id)) timers.set(snore_timer, first_snore_frames);
}

// Every other Z comes with a snore.
void vantle_sprite::on_timer(world& w, timer_id /*timer*/) {
  // Returns without setting the timer again, so the snoring ends for good.
  if (entered) return;
  timers.set(snore_timer, snore_frames);
  w.create<snooze_z>({x + width() / 2 - snore_inset, static_cast<double>(bounds().top)},
                     snore_depth);
  // Starts out false, so the first Z has the sound and the second is silent.
  snoring_ = !snoring_;
  if (snoring_) play_sound(w, "snd_snore"_sound);
}

// In a pose that the costume lacks, it stays in its last one.
void vantle_sprite::follow(const pibbet& hero) {
  const bool in_saddle = hero.shown == pose::ride || hero.shown == pose::ride_dead;
  // A tall costume is lifted by 11, but by 3 while climbing. In the saddle 27 is added, which
  // makes 38 for a tall one and 30 for the others.
  const double lift = tall_ && !hero.climb.climbing ? tall_lift : usual_lift;
  place({hero.x, hero.y - lift - (in_saddle ? saddle_lift : 0)});
  depth = hero.depth;

  const both_sides& own = pictures_[static_cast<std::size_t>(hero.shown)];
  if (own.left) sprite = hero.shown_right ? own.right : own.left;
  // Other pictures keep step with his frame, while a free-running one counts its own.
  if (pictures_of(hero.shown).plays != playback::free_running) frame = hero.frame;
}

QUORBEL_OBJECT(vantle_sprite);

}  // namespace quorbel
