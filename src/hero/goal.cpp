// From the touch of the goal, through the walk to its side, to the booking of the result.

#include <algorithm>
#include <cmath>

#include "engine/object_type.h"
#include "frame/achievements.h"
#include "frame/globals.h"
#include "frame/saving.h"
#include "frame/sounds.h"
#include "frame/stage_number.h"
#include "hero/exit_grumblebun.h"
#include "hero/hero_rules.h"
#include "hero/pibbet.h"
#include "mechanics/crate_surroundings.h"
#include "stage/baby.h"
#include "stage/control_hints.h"
#include "stage/stage_camera.h"
#include "stage/stage_logic.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

// From the goal's middle, toward the side that it faces.
constexpr double spot_distance = 64;
constexpr double possum_spot_distance = 96;
constexpr double framing_distance = 32;

constexpr double near_enough = 4;
constexpr double air_bonus = units(2);
constexpr int longest_walk_frames = 240;
constexpr int frames_before_talk = 36;
constexpr std::size_t hard_stages_for_achievement = 50;

void report_the_day(world& w) {
  switch (stage_number(w)) {
    case 14: return unlock_achievement(w, achievement::pastrami);
    case 304: return unlock_achievement(w, achievement::halloween);
    case 359: return unlock_achievement(w, achievement::christmas);
    default: return;
  }
}

void hide_touch_controls(world& w) {
  for (direction_hint_pad& pad : w.all<direction_hint_pad>()) pad.hide = true;
  for (const instance& each : w.all(find_object_type("pause_button")->key)) w.remove(handle(each));
}

void record_progress(world& w) {
  game_globals& game = globals(w);
  const int stage = stage_number(w);
  // The maximum keeps a replay of an earlier stage from lowering the mark.
  game.highest_level = std::max(game.highest_level, stage);
  // A stage enters the list once, so the achievement needs 50 different stages in hard mode, and
  // it is tested only when a new one is added.
  if (!game.hard_mode || std::ranges::count(game.progress->hard_list, stage) != 0) return;
  game.progress.edit().hard_list.push_back(stage);
  if (game.progress->hard_list.size() >= hard_stages_for_achievement) {
    unlock_xbox_achievement(w, trophy::possum_mode);
  }
}

}  // namespace

void pibbet::touch_child(world& w, baby& child) {
  if (!in_play(w)) return;
  report_the_day(w);
  if (in_tutorial(w)) save_game(w);
  hide_touch_controls(w);
  if (today_has(w, quirk::liquid_drains_at_goal)) w.remove_all<still_liquids>();

  const bool keep_away = !child.left && child.baby_type_number == possum_child;
  const double distance = keep_away ? possum_spot_distance : spot_distance;
  // A child at x 300 and 64 wide has its middle at 332. Facing left, it gives him the spot 268;
  // facing right, 396, or 428 if it is the possum child.
  walk_up_to(w, child, child.x + child.width() / 2, child.left ? -distance : distance);
}

void pibbet::touch_exit_burger(world& w, exit_grumblebun& burger) {
  // The spot is on the burger's left in every case, as the ride goes out to the right.
  if (in_play(w)) walk_up_to(w, burger, burger.x + tile_size / 2.0, -spot_distance);
}

void pibbet::walk_up_to(world& w, const instance& reached, double middle, double spot_offset) {
  // walk_to_goal needs this handle as well as the spot: without a goal to arrive at, he stays
  // where he is.
  goal.goal_instance = reached;
  // Only the sign of the offset matters to the camera: with a middle of 332 and an offset of -64
  // it frames 300, and the longer possum distance does not move it.
  reach_goal(w, middle + spot_offset, {middle + sign(spot_offset) * framing_distance, y});
}

// The run is over: he is beyond harm and beyond control, and hops for joy.
void pibbet::reach_goal(world& w, double spot_x, point framed) {
  if (auto* stage = w.first<stage_logic>()) stage->stop_stage_timer();
  if (auto* camera = w.first<stage_camera>()) camera->frame_goal(framed);
  // From here kill_hero refuses to act and walk_to_goal may take over.
  exiting = globals(w).stage_clear = true;
  goal.baby_x_pos = spot_x;
  input.drop_direction();

  halt();
  take_off();
  jump.jump_hang = 0;
  // While this is set, ride_platform may go on fixing his height to the platform's and spoil the
  // hop.
  footing.on_platform = false;
  play_sound(w, "snd_jump"_sound);
}

// If something keeps him from the spot for too long, he makes do with where he is.
void pibbet::walk_to_goal(world& w) {
  instance* reached = exiting && !exit_animation ? w.get(goal.goal_instance) : nullptr;
  if (reached == nullptr || goal.exit_go) return;

  const double distance = goal.baby_x_pos - x;
  // The count runs on in every branch, also while he hangs in the air above the spot, so the 241st
  // frame ends the walk whatever the cause.
  if (++goal.frames_walked > longest_walk_frames) {
    break_free(w);
    arrive(*reached);
  } else if (!at_most(std::abs(distance), near_enough)) {
    hspeed = sign(distance) * (run_speed() + (grounded() ? 0 : air_bonus));
  } else {
    hspeed = 0;
    // Over the spot but still in the air, he waits without sideways speed until he lands.
    if (on_ground) arrive(*reached);
  }
}

// Undoes each hold that could have kept him from the spot, and the speed left from the last
// frame's walk, so that arrive finds him free and still.
void pibbet::break_free(world& w) {
  pop_hero_bubble(w);
  leave_tube();
  climb_out_of_cannon(w);
  climb.climbing = sand.in_quicksand = false;
  hspeed = 0;
}

void pibbet::arrive(instance& reached) {
  // Ends the walk, since walk_to_goal does nothing once this is set.
  exit_animation = true;
  jump.jumping = footing.on_platform = false;
  show(riding ? pose::ride : pose::idle, reached.x > x);
  play(sprite);
  // At most one of these two casts succeeds. The dummy_baby of the hat goal is neither, so he then
  // waits without a talk of his own.
  if (auto* child = as<baby>(&reached)) child->start_baby_dialog_in(frames_before_talk);
  if (auto* burger = as<exit_grumblebun>(&reached)) burger->talk_in(frames_before_talk);
}

void pibbet::finish_stage(world& w) {
  game_globals& game = globals(w);
  game.tomatilda_dialog_read = game.dolphin_dialog_read = false;
  // The result is booked once, however often this is called; the same flag also keeps walk_to_goal
  // from starting again.
  if (goal.exit_go) return;
  goal.exit_go = true;
  footing.current_platform = {};
  footing.on_platform = false;
  w.audio.stop_all();

  // The star may be noted in the globals or on him, and either is enough. The global note is
  // cleared so that it is not booked twice.
  if (game.star_collected || star_collected) {
    game.star_collected = false;
    if (const auto* stage = w.first<stage_logic>()) stage->record_stage_star(w);
  }
  record_progress(w);

  if (ride.exit_burg) {
    game.checkpoint_passed = false;
    w.go_to_room(game.possum_mode ? "Level11" : "CutsceneMeadow");
  } else {
    begin_dance(w);
  }
}

}  // namespace quorbel
