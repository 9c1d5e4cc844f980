// The dolphin greets the hero, and swims off with him as soon as he is on its back.

#include <string>

#include "frame/globals.h"
#include "frame/sounds.h"
#include "mechanics/depths.h"
#include "mechanics/hover.h"
#include "mechanics/path_mover.h"
#include "mechanics/rocket.h"
#include "stage/conversation.h"
#include "stage/hero_body.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr sprite_id facing_left = "spr_the_dolphin_left"_sprite;
constexpr sprite_id facing_right = "spr_the_dolphin_right"_sprite;
constexpr sprite_id swimming = "spr_the_dolphin_swim"_sprite;

constexpr double greeting_distance = 200;
constexpr double frames_to_notice = 6;
constexpr double frames_after_talk = 12;
constexpr double frames_without_talk = 6;

constexpr double first_splash = 18;
constexpr double splash_frames = 12;
constexpr double splash_behind = 20;
constexpr point splash_travel{-16, -24};

constexpr point back_facing_left{17, 14};
constexpr point back_facing_right{27, 14};

}  // namespace

struct the_dolphin;

// The back that the hero stands on, an instance apart from the dolphin, which places it anew in
// each end_step. Touching it and landing on it both start the ride.
struct the_dolphin_platform : object<the_dolphin_platform, platforms> {
  static void describe(kind<the_dolphin_platform>& k) {
    k.area(84, 16).contact(&the_dolphin_platform::touch);
  }

  void touch(world& w, hero_body& /*hero*/) { hero_landed(w); }
  void hero_landed(world& w) override;

  handle<the_dolphin> parent;
};
QUORBEL_OBJECT(the_dolphin_platform);

// The greeting moves one way: `waiting` until the hero is near and on screen, `noticed` for 6
// frames, `ready` until he stands on the ground, then `given`. The ride does not depend on it, so
// he can board before or during the talk. The timers are numbered from first_free_timer, clear of
// those of travelling, which gets every timer not handled here.
struct the_dolphin : travelling<the_dolphin>, dialog_listener {
  enum : timer_id { splash_timer = first_free_timer, notice_timer, greeted_timer };
  enum class greeting : std::uint8_t { waiting, noticed, ready, given };

  static void describe(kind<the_dolphin>& k) {
    k.sprite(facing_left).depth(before_hero).contact(&the_dolphin::rest);
    path_settings(k, 3);
    k.setting("dialog_text", &the_dolphin::dialog_text);
  }

  path_style travel_style(const world& /*w*/) const override {
    return {.end = path_style::ending::first_step_only};
  }

  void create(world& w) override {
    touch_to_start = true;  // whatever the room says, it waits for its rider
    travelling::create(w);
    auto& platform = w.create<the_dolphin_platform>(position() + back_facing_left, depth);
    platform.parent = *this;
    back = platform;
    // Started at once, though the dolphin is still at rest: splash() keeps the beat going and
    // shows nothing until it swims.
    timers.set(splash_timer, first_splash);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case splash_timer: splash(w); break;
      case notice_timer: hello = greeting::ready; break;
      case greeted_timer: globals(w).dolphin_dialog_read = true; break;
      default: travelling::on_timer(w, timer);
    }
  }

  void step(world& w) override {
    const auto* hero = w.first<hero_body>();
    if (hero == nullptr) return;
    if (hello == greeting::waiting && on_screen(w, *this) && gap_to(*hero) < greeting_distance) {
      hello = greeting::noticed;
      timers.set(notice_timer, frames_to_notice);
    }
    // A hero in mid-jump is greeted once he has landed.
    if (hello == greeting::ready && hero->on_ground) greet(w);
  }

  void end_step(world& w) override {
    // The dip is kept out of `y`, which belongs to the path. Drawing and platform add the same
    // value, so the hero rises and sinks with the picture.
    dip = bob.advance();
    // The swimming look shares the offset of the one facing right: at (100, 200) with a dip of 2,
    // the platform goes to (127, 216).
    const point offset = sprite == facing_left ? back_facing_left : back_facing_right;
    if (auto* platform = w.get(back)) platform->place(position() + offset + point{0, dip});
  }

  void draw(const world& /*w*/, canvas& c) const override { c.sprite(sprite, frame, {x, y + dip}); }

  void dialog_closed(world& /*w*/) override {
    // If the hero boarded during the talk, the swimming look stays.
    if (sprite == facing_left) sprite = facing_right;
    timers.set(greeted_timer, frames_after_talk);
  }

  void start_ride() {
    // Contact and landing both lead here, and neither does anything once `touch_to_start` is off.
    if (!touch_to_start) return;
    start_path(*this);
    sprite = swimming;
  }

  // Leaving the swimming look also ends the splashes, as splash() tests for it.
  void rest(world& /*w*/, rocket_stop& /*marker*/) { sprite = facing_right; }

  std::string dialog_text = "hello my friend|hello my buddy";
  handle<the_dolphin_platform> back;
  hover bob{36, 42};
  double dip = 0;
  greeting hello = greeting::waiting;

 private:
  void greet(world& w) {
    // Set before anything else, or step() would greet again in the next frame.
    hello = greeting::given;
    if (globals(w).possum_mode || globals(w).dolphin_dialog_read) {
      // The talk is skipped, but the flag is still set, 6 frames from now instead of 12 after a
      // dialog closes.
      timers.set(greeted_timer, frames_without_talk);
    } else {
      open_dialog(w, {.dialog_text = dialog_text, .character_2 = "boss15"}, this);
    }
  }

  void splash(world& w) {
    // Set again before the test below, so that the beat goes on while the dolphin rests and
    // splashes can start with a later swim.
    timers.set(splash_timer, splash_frames);
    if (sprite != swimming) return;
    const box edges = bounds();
    send_puff(w, {edges.left - splash_behind, edges.top + height() / 2 - puff::half_size},
              splash_travel, small_puffs);
    play_sound_if_on_screen(w, *this, "snd_dolphin_swim"_sound);
  }
};
QUORBEL_OBJECT(the_dolphin);

// Defined down here because it needs the whole of the_dolphin, which is just declared above the
// platform.
void the_dolphin_platform::hero_landed(world& w) {
  if (the_dolphin* dolphin = w.get(parent)) dolphin->start_ride();
}

}  // namespace quorbel
