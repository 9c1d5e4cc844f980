#include <algorithm>
#include <cmath>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/intro_figures.h"
#include "frame/sounds.h"
#include "frame/units.h"

// Figures for the boot screen and the calendar, which no screen places yet: two friends who cross
// the maker's logo, shoving its hedge aside, and two calendars that can wobble and shake.

namespace quorbel {
namespace {

// Full in the middle of the view, and silent a thousand pixels from it.
double loudness_at(const world& w, const instance& source) {
  const double off = std::abs(source.x + source.width() / 2 - globals(w).screen().centre().x);
  return std::max(0.0, 100 - 0.1 * off) / 100;
}

// The hedge goes along with whoever passes its corner; it never comes back.
void shove(world& w, const handle<intro_logo_mask>& hedge, const instance& by) {
  if (intro_logo_mask* cover = w.get(hedge)) cover->x = std::max(cover->x, by.x + by.width() / 2);
}

}  // namespace

// Tomatilda bounding across the logo.
class intro_tomatilda : public object<intro_tomatilda> {
 public:
  static void describe(kind<intro_tomatilda>& k) { k.sprite("spr_tomatilda_right"_sprite); }

  void create(world& w) override {
    hspeed = stride;
    const intro_logo_mask* hedge = w.first<intro_logo_mask>();
    logo_mask_ = hedge;
    ground_y_ = hedge != nullptr ? hedge->y - 128 : y;
  }

  void step(world& w) override {
    shove(w, logo_mask_, *this);
    if (y < ground_y_) {
      vspeed = std::min(vspeed + acceleration(2), units(48));
      return;
    }
    vspeed = std::min(vspeed, 0.0);
    if (bouncing_) return;
    bouncing_ = true;
    play("spr_intro_tomatilda_bounce"_sprite);
    halt();
    timers.set(spring_timer, squat_frames);
  }

  void on_timer(world& w, timer_id /*timer*/) override {
    y = ground_y_ - 2;
    vspeed = units(-60);
    hspeed = stride;
    bouncing_ = false;
    if (x < globals(w).screen().right() - width()) {
      w.audio.set_gain("snd_bounce"_sound, loudness_at(w, *this));
      play_sound(w, "snd_bounce"_sound);
    }
  }

 private:
  enum : timer_id { spring_timer };

  static constexpr double stride = units(28);
  static constexpr int squat_frames = 12;

  handle<intro_logo_mask> logo_mask_;
  double ground_y_ = 0;
  bool bouncing_ = false;
};
QUORBEL_OBJECT(intro_tomatilda);

// Grumblebun stomping across the logo; his feet are heard the nearer he is to the middle.
class intro_grumblebun : public object<intro_grumblebun> {
 public:
  static void describe(kind<intro_grumblebun>& k) { k.sprite("spr_grumblebun_right"_sprite); }

  void create(world& w) override {
    hspeed = units(30);
    logo_mask_ = w.first<intro_logo_mask>();
  }

  void step(world& w) override {
    shove(w, logo_mask_, *this);
    const double gain = loudness_at(w, *this);
    w.audio.set_gain("snd_big_step_1"_sound, gain);
    w.audio.set_gain("snd_big_step_2"_sound, gain);
    if (frame < 3 || (frame >= 6 && frame < 9)) {
      if (!step_played_) play_sound(w, frame < 3 ? "snd_big_step_1"_sound : "snd_big_step_2"_sound);
      step_played_ = true;
    } else {
      step_played_ = false;
    }
  }

 private:
  handle<intro_logo_mask> logo_mask_;
  bool step_played_ = false;
};
QUORBEL_OBJECT(intro_grumblebun);

// The calendar close up. While `shake` is set it jitters about where it first stood.
class intro_calendar_close : public object<intro_calendar_close> {
 public:
  static void describe(kind<intro_calendar_close>& k) {
    k.sprite("spr_intro_calendar_close"_sprite);
  }

  void create(world& /*w*/) override { timers.set(jitter_timer, 6); }

  void on_timer(world& w, timer_id /*timer*/) override {
    if (shake) {
      if (ogx == 0) ogx = x, ogy = y;
      place({ogx + w.whimsy.between(-4, 4), ogy + w.whimsy.between(-4, 4)});
    }
    timers.set(jitter_timer, 3);
  }

  bool shake = false;

 private:
  enum : timer_id { jitter_timer };

  double ogx = 0;
  double ogy = 0;
};
QUORBEL_OBJECT(intro_calendar_close);

// The calendar on the wall. Its first timer sets it wobbling, over and over.
class intro_calendar : public object<intro_calendar> {
 public:
  static void describe(kind<intro_calendar>& k) { k.sprite("spr_intro_calendar"_sprite); }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case wobble_timer: tip(w, 3, 12, back_timer, 15); break;
      case back_timer: tip(w, -6, 24, again_timer, 27); break;
      default: tip(w, 3, 12, wobble_timer, 12);
    }
  }

  enum : timer_id { wobble_timer, back_timer, again_timer };

 private:
  void tip(world& w, double degrees, int frames, timer_id next, int after) {
    w.tweens.turn_to(*this, angle + degrees, frames, curve::cubic_in_out);
    timers.set(next, after);
  }
};
QUORBEL_OBJECT(intro_calendar);

}  // namespace quorbel
