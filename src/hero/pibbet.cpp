/*
 * Builds the hero, runs his frame and answers his timers. step reads the input first and then lets
 * the blocks from the other files change his speeds and state in a fixed order; end_step brings
 * the things that go with him to where he is. The blocks return nothing to step and hand results
 * on through his shared state, so moving a call changes what the later ones see. Delayed events
 * come back through on_timer.
 */
#include "hero/pibbet.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "hazards/spiky_blocks.h"
#include "hero/arrows.h"
#include "hero/exit_grumblebun.h"
#include "hero/mount.h"
#include "hero/vantle_sprite.h"
#include "mechanics/barrel_cannon.h"
#include "mechanics/big_bubble.h"
#include "mechanics/climbing_thing.h"
#include "mechanics/crate_surroundings.h"
#include "mechanics/hook.h"
#include "mechanics/lock_key.h"
#include "mechanics/tube.h"
#include "stage/baby.h"
#include "stage/camera_zones.h"
#include "stage/control_hints.h"
#include "stage/stage_camera.h"
#include "stage/transitions.h"

namespace quorbel {
namespace {

constexpr point arrow_offset{-16, -82};  // from the top of his box
constexpr point hurtbox_offset{0, -2};
constexpr int first_breath_frames = 18;

}  // namespace

void pibbet::describe(kind<pibbet>& k) {
  k.sprite("spr_pibbet_underground"_sprite);
  k.contact(&pibbet::touch_camera_swap);
  k.contact(&pibbet::touch_look_up);
  k.contact(&pibbet::touch_look_normal);
  k.contact(&pibbet::touch_key);
  k.contact(&pibbet::touch_bars);
  k.contact(&pibbet::touch_hook);
  k.contact(&pibbet::touch_quicksand);
  k.contact(&pibbet::touch_bubble);
  k.contact(&pibbet::touch_cannon);
  k.contact(&pibbet::touch_tube);
  k.contact(&pibbet::touch_tube_exit);
  k.contact(&pibbet::touch_child);
  k.contact(&pibbet::touch_exit_burger);
  k.contact(&pibbet::touch_mount);
  k.contact(&pibbet::touch_ride_end);
  k.contact(&pibbet::touch_spiky_block);
}

void pibbet::create(world& w) {
  game_globals& game = globals(w);
  // These flags live in the shared globals and not in him, so they are cleared for each new hero;
  // a stage_clear still set would stop press_jump short of any jump.
  game.stage_clear = game.dialog_box_open = game.gameover = false;
  choose_mask();
  hurtbox = w.create("pibbet_hurtbox", position(), depth - 1);
  w.create<stage_camera>(position(), stage_camera::own_depth);
  arrow =
      w.create<start_arrow>(point{x, static_cast<double>(bounds().top)} + arrow_offset, depth - 1);
  timers.set(sweat_timer, push_state::sweat_frames);
  timers.set(footstep_timer, push_state::footstep_frames);

  if (vantle_sprite::is_costume(game.character)) {
    auto& worn = w.create<vantle_sprite>(position(), depth);
    worn.follow(*this);
    costume = worn;
    // Hides his own picture, as the costume is seen in its place.
    alpha = 0;
  }
  if (game.stage_type == theme::sea) timers.set(breath_timer, first_breath_frames);
  if (game.console_mode == platform_family::windows) {
    w.create<keyboard_hint>({}, keyboard_hint::own_depth);
  }
}

void pibbet::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case entrance_timer: return enter_play(w);
    case transition_timer: return room_transitions(w).transition_out(w);
    case restart_timer: return w.restart_room();
    case trail_timer: return leave_trail_star(w);
    case sweat_timer: return sweat(w);
    case footstep_timer: return tread(w);
    case cannon_ready_timer: cannon.no_shoot = false; break;
    case cannon_follow_timer: cannon.follow_cannon = true; break;
    case cannon_vanish_timer: alpha = 0; break;
    case cannon_shot_timer: return leave_cannon(w);
    case climb_release_timer: climb.can_release_climb = true; break;
    case breath_timer: return breathe(w);
    default: break;
  }
}

// It only sets his speeds, or snaps him to what he is about to meet: the engine moves him after.
void pibbet::step(world& w) {
  read_input(w);
  sink();
  slide_on_walls(w);
  if (input.jump_pressed) press_jump(w);
  if (input.jump_released) cut_jump(w);
  set_jump_by_ride();
  if (ride.ride_eject) hspeed = 0;
  apply_gravity(w);
  // After gravity, so that he meets floors and ceilings with this frame's vspeed.
  collide_vertically(w);

  if (!exit_animation && !cannon.in_cannon) {
    if (has_entered && !dead) run_and_land(w);
    // Tested afresh, so a death inside run_and_land starts the fall in the same frame.
    if (dead) fall_dead();
  }
  die_below_room(w);

  pull_to_resting_height(w);
  skid(w);
  if (ride.exit_burg) ride_out(w);
  choose_pose(w);
  choose_mask();
  walk_to_goal(w);
  dance_with_child(w);
  fly_as_cannonball(w);
  stay_with_cannon(w);
  count_down_waits();
  // Zeroed again, because the blocks since the first time, steering among them, may have given him
  // speed.
  if (ride.ride_eject) hspeed = 0;
  look_ahead();
  pose_on_mount(w);
  float_up();
  track_tube_contact();
}

// The blocks that need him alive, out of the ground and his own master.
void pibbet::run_and_land(world& w) {
  // Ahead of update_landing, on_ground is still the last frame's answer, so a rider who is thrown
  // off dismounts on the frame after he lands.
  if (on_ground && ride.ride_eject) dismount(w);
  update_landing(w);
  // It needs update_landing first, which decides on_ground and fills the frames counted here.
  count_grace_frames();
  update_quicksand();
  update_hold(w);
  update_platform_state(w);
  steer(w);
  collide_sideways(w);
  push_crates(w);
  ride_platform(w);
  // Last, so that it finds the footing of a landing made in this same frame; placed before
  // update_landing, it would jump a frame late.
  make_remembered_jump();
}

// His companions catch up with him.
void pibbet::end_step(world& w) {
  // A handle can outlive its object; the lookup then gives null and the companion is skipped.
  if (instance* box = w.get(hurtbox)) box->place(position() + hurtbox_offset);
  carry_mount(w);
  hang_from_hook(w);
  if (vantle_sprite* worn = w.get(costume)) worn->follow(*this);
  centre_bubble(w);
  place_direction_pad(w);
}

// His box does not follow his pose.
void pibbet::choose_mask() {
  use_mask_of(riding ? "spr_pibbet_ride_left"_sprite : "spr_pibbet_jump_left"_sprite);
}

void pibbet::count_down_waits() {
  // Zero means no wait. One set to 5 earlier in a step is down to 4 when that step ends.
  for (int* wait : {&climb.climb_drop_timer, &sand.quicksand_immune_timer, &possum.wall_stick_timer,
                    &possum.left.repel_timer, &possum.right.repel_timer}) {
    if (*wait > 0) --*wait;
  }
}

// Neither dead nor at the goal.
bool pibbet::in_play(const world& w) const { return !dead && !exiting && !globals(w).gameover; }

void pibbet::touch_key(world& w, lock_key& touched) {
  if (!globals(w).gameover) touched.collect_key(w);
}

QUORBEL_OBJECT(pibbet);

}  // namespace quorbel
