/*
 * Freezes and thaws the whole world, and runs the saving, device and Xbox checks around that. A
 * lost user or pad, or a system pause, only raises a flag during step. draw_step then sees the
 * flag, takes a picture of the view and puts the world to sleep, and the next step puts any error
 * box over it. The sleepers wake when a system pause ends without an error, when
 * dismiss_error_overlay is called or when the room ends.
 */
#include "frame/global_controller.h"

#include <stdexcept>

#include "frame/accounts.h"
#include "frame/error_boxes.h"
#include "frame/globals.h"
#include "frame/pad_tracker.h"
#include "frame/rumble.h"
#include "frame/sounds.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr int freeze_depth = -4;  // just behind the error boxes
constexpr int small_display_height = 800;

bool in_error(const game_globals& g) { return g.game_error || g.controller_error; }

// Clearing xbox_signed_in makes a sign-out raise its error once, and ends the pad check too until
// the flag is set again. A title screen that still waits for a user excuses a missing sign-in, but
// not a missing pad.
void watch_xbox_user(world& w, const xbox_services& xbox) {
  player_accounts& player = accounts(w);
  if (!player.xbox_signed_in) return;
  const bool title_waits_for_user = !player.xbox_can_start && w.room().name == "Title";
  if (!title_waits_for_user && !xbox.signed_in(player.active_user)) {
    player.xbox_signed_in = false;
    globals(w).game_error = true;
  } else if (!w.input.connected(globals(w).playing_index)) {
    globals(w).controller_error = true;
  }
}

void prepare_for_suspend(world& w, xbox_services& xbox) {
  if (w.all(find_object_type("stage_logic")->key).first() != nullptr) globals(w).game_paused = true;
  xbox.allow_suspend();
}

// The prompts show whatever the player touched last.
void follow_input_device(const input_edges& input, game_globals& g) {
  if (g.console_mode == platform_family::windows) {
    if (input.any_key_pressed()) g.keyboard_mode = true;
    // The pad is tested last, so it wins when both are used in one step.
    if (pad_in_use(input, g.playing_index)) g.keyboard_mode = false;
  } else if (g.mobile) {
    if (input.touch_press()) g.mobile_controller = false;
    if (pad_in_use(input, g.playing_index)) g.mobile_controller = true;
  }
}

}  // namespace

void global_controller::describe(kind<global_controller>& k) { k.depth(freeze_depth); }

void global_controller::create(world& w) {
  devices(w).motors().set(0, 0, 0);
  if (globals(w).ps5) setup_haptic_emitters(w);
  apply_sound_settings(w);
}

void global_controller::on_answer(world& w, const answer& news) {
  // Save answers matter on every platform, so they are passed on before the return that keeps pad
  // tracking to the Switch.
  if (const auto* ended = news.as<save_answer>()) saves.hear(w, *ended);
  if (devices(w).nintendo_switch() == nullptr) return;
  if (const auto* found = news.as<pad_connected>()) track_pad(w, found->pad);
  if (const auto* lost = news.as<pad_lost>()) untrack_pad(w, lost->pad);
}

void global_controller::on_timer(world& w, timer_id /*timer*/) { stop_rumble(w); }

void global_controller::step(world& w) {
  game_globals& g = globals(w);
  xbox_services* xbox = g.console_mode == platform_family::xbox_one ? devices(w).xbox() : nullptr;

  saves.step(w);
  if (xbox != nullptr) watch_xbox_user(w, *xbox);
  // The box is made in the step after the freeze. Made before it, the box would be put to sleep
  // with the rest.
  if (error_box_due_ && in_error(g)) show_error_box(w);
  // A stage that was asked to pause just as the system froze it can only answer once it is thawed.
  if (!g.game_paused || g.os_paused) follow_system_pause(w);
  follow_input_device(w.input, g);
  if (xbox != nullptr && xbox->suspending()) prepare_for_suspend(w, *xbox);
}

void global_controller::show_error_box(world& w) {
  error_box_due_ = false;
  if (globals(w).game_error) {
    show_user_error(w);
  } else {
    show_controller_error(w);
  }
}

void global_controller::follow_system_pause(world& w) {
  game_globals& g = globals(w);
  const bool was_paused = g.os_paused;
  g.os_paused = devices(w).device.paused_by_system;
  // Only the step in which the pause ends thaws the world, and an error that is up keeps it frozen
  // beyond that.
  if (was_paused && !g.os_paused && !in_error(g)) thaw(w);
}

void global_controller::dismiss_error_overlay(world& w) {
  // Both flags have to go down, or the next draw_step would freeze the world again.
  globals(w).game_error = globals(w).controller_error = false;
  thaw(w);
}

void global_controller::draw_step(world& w) {
  const game_globals& g = globals(w);
  if ((in_error(g) || g.os_paused) && !frozen_frame_) freeze(w);
}

void global_controller::freeze(world& w) {
  // The picture and the list of objects to wake must both be taken before the world is put to
  // sleep.
  frozen_frame_ = w.take_snapshot(w.view);
  error_box_due_ = true;
  for (const instance& each : w.all<instance>()) frozen_.emplace_back(each);
  w.deactivate_all_but(*this);
}

void global_controller::thaw(world& w) {
  for (const handle<instance> each : frozen_) {
    // An object may have been removed since the freeze, and its handle then yields null.
    if (instance* sleeper = w.get(each)) w.activate(*sleeper);
  }
  frozen_.clear();
  frozen_frame_.reset();
  error_box_due_ = false;
}

// A freeze whose cause outlasts the room starts afresh in the next one.
void global_controller::room_ended(world& w) {
  services::room_ended(w);
  thaw(w);
}

void global_controller::draw(const world& /*w*/, canvas& c) const {
  if (frozen_frame_) c.picture(frozen_frame_, c.view().corner());
}

void global_controller::draw_overlay(const world& w, canvas& c) const {
  // A Switch display of 720 lines is smoothed; one of 1080 is smoothed only if interpolate is set.
  const bool small_switch = globals(w).console_mode == platform_family::nintendo_switch &&
                            devices(w).device.display_height < small_display_height;
  if (small_switch || globals(w).interpolate) c.smooth_frame();
}

global_controller& the_global_controller(world& w) {
  auto* found = w.first_even_asleep<global_controller>();
  if (found == nullptr) throw std::logic_error("this world has no global controller");
  return *found;
}

QUORBEL_OBJECT(global_controller);

}  // namespace quorbel
