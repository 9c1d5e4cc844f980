/*
 * Runs the figure that walks a world map's trail of nodes, and turns input on a level node into a
 * walk, a level, the title or a switched mode. walk() makes the target the current node and starts
 * a tween; arrive() compares positions each step and, once they match, settles on a level, passes
 * through a bend or leaves by the room's edge. button_pressed holds back input and edge exits
 * until a timer clears it or the room changes. Body, camera and caption badges are brought up to
 * date in end_step(), after the step's decisions.
 */
#include "story/opibbet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/kind.h"
#include "engine/text.h"
#include "engine/world.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/prompts.h"
#include "frame/saving.h"
#include "frame/sounds.h"
#include "screens/menu_input.h"
#include "screens/screen_cameras.h"
#include "screens/touch_button.h"
#include "stage/effects.h"
#include "stage/puff.h"
#include "stage/transitions.h"
#include "story/map_badges.h"
#include "story/map_times.h"
#include "story/overworld.h"
#include "story/overworld_nodes.h"

namespace quorbel {
namespace {

// Both delays run from creation. Edge nodes respond after 24 frames and input after 54, so a walk
// in from the edge can start before the player has control.
constexpr int enter_frames = 24;
constexpr int move_frames = 54;
constexpr int cover_frames = 12;
constexpr int level_change_frames = 72;
constexpr int edge_change_frames = 42;
constexpr int possum_flip_frames = 12;
constexpr int after_possum_frames = 6;
constexpr int timer_toggle_frames = 12;
constexpr int hard_toggle_frames = 6;
constexpr double body_lift = 12;
constexpr double stick_dead_zone = 0.2;
constexpr double toggle_shake = 1.2;
constexpr double tile_px = 32;
constexpr double camera_ease = 1.0 / 16;
constexpr point home_button_at{18, 18};
constexpr int badge_depth = -3;
constexpr int button_depth = -6;

constexpr double text_left = 30;
constexpr double text_top = 12;
constexpr double phone_text_top = 30;
constexpr double possum_after_back = 60;
constexpr double hard_after_back = 108;
constexpr double possum_after_hard = 78;
constexpr double time_gap = 30;
constexpr std::string_view tap_to_walk = "TAP THE TRAIL TO WALK";
constexpr std::string_view tap_to_play = "TAP HIM TO PLAY";

constexpr std::array<std::string_view, 5> boss_names = {"THE GREAT GRUMBLEBUN", "BARON VON BRISKET",
                                                        "QUEEN MARMALADE", "SIR SOGGINGTON",
                                                        "KING KOHLRABI"};

// Listed in the order of travel: the right edge leads one entry on, the first node one entry back.
// arrive() gives the last room no exit on the right.
constexpr std::array<std::string_view, 5> chain = {"MapForest", "MapBeach", "MapSnow", "MapCave",
                                                   "MapCastle"};

std::string_view neighbour(std::string_view room, int step) {
  return neighbour_in(chain, room, step);
}

// Both tables must keep the order of the map_way values, because index_of() uses a way directly as
// an index.
constexpr std::array pibbet_looks = {"spr_opibbet_up"_sprite, "spr_opibbet_down"_sprite,
                                     "spr_opibbet_left"_sprite, "spr_opibbet_right"_sprite};
constexpr std::array possum_looks = {"spr_opossum_up"_sprite, "spr_opossum_down"_sprite,
                                     "spr_opossum_left"_sprite, "spr_opossum_right"_sprite};

std::size_t index_of(map_way way) { return static_cast<std::size_t>(way); }

// The way from one point to another on a line, if they lie on one.
std::optional<map_way> way_between(point from, point to) {
  // The comparisons are exact, so nodes meant to be joined by a straight path must share a
  // coordinate to the last digit. Y grows downwards. Two equal points give no way at all.
  if (from.x == to.x && from.y != to.y) return to.y < from.y ? map_way::up : map_way::down;
  if (from.y == to.y && from.x != to.x) return to.x < from.x ? map_way::left : map_way::right;
  return std::nullopt;
}

overworld_nodes* node_numbered(world& w, int number) {
  for (overworld_nodes& node : w.all<overworld_nodes>()) {
    if (node.node_number == number) return &node;
  }
  return nullptr;
}

// Exact equality is what tells arrival from travel: until the walker has precisely the node's
// coordinates, arrive() treats him as still on the road.
bool stands_on(const instance& walker, const instance& node) {
  return walker.x == node.x && walker.y == node.y;
}

// Held on the keyboard, the d-pad or the stick, or pressed on the d-pad this frame.
bool asks_for(const world& w, map_way way) {
  const game_globals& g = globals(w);
  const int pad = g.playing_index;
  const point stick = w.input.stick(pad);
  switch (way) {
    case map_way::up:
      return w.input.held(key::up) || w.input.held(pad, pad_button::up) ||
             stick.y < -stick_dead_zone;
    case map_way::down:
      return w.input.held(key::down) || w.input.held(pad, pad_button::down) ||
             stick.y > stick_dead_zone;
    case map_way::left:
      return w.input.held(key::left) || w.input.held(pad, pad_button::left) ||
             stick.x < -stick_dead_zone;
    case map_way::right:
      return w.input.held(key::right) || w.input.held(pad, pad_button::right) ||
             stick.x > stick_dead_zone;
  }
  return false;
}

// The way that a finger points from the walker, along the axis on which it points further.
std::optional<map_way> tapped_way(const world& w, const instance& walker) {
  const std::optional<point> finger = w.input.touch_press();
  if (!globals(w).mobile || !finger) return std::nullopt;
  // The finger is given in view coordinates, so the view's corner is added before it is compared
  // with the walker's place in the room.
  const point at = *finger + globals(w).screen().corner();
  const point gap = at - walker.centre();
  // A tap less than a tile from his centre on both axes points nowhere. Beyond that the longer
  // axis decides: a gap of (-40, 10) means left, and a tie goes to the horizontal.
  if (std::abs(gap.x) < tile_px && std::abs(gap.y) < tile_px) return std::nullopt;
  if (std::abs(gap.x) >= std::abs(gap.y)) return gap.x < 0 ? map_way::left : map_way::right;
  return gap.y < 0 ? map_way::up : map_way::down;
}

bool tapped_on(const world& w, const instance& thing) {
  const std::optional<point> finger = w.input.touch_press();
  if (!globals(w).mobile || !finger) return false;
  const point at = *finger + globals(w).screen().corner();
  return std::abs(at.x - thing.centre().x) < tile_px && std::abs(at.y - thing.centre().y) < tile_px;
}

bool face_pressed(const world& w, pad_button button) { return pad_pressed(w, button); }

std::string prompt_for(const world& w, prompt_action action, std::string_view words) {
  return prompt_or_fallback(w, action, words);
}

}  // namespace

// Boss levels are the tens, so level 30 gives index 30 / 10 - 1 = 2, "QUEEN MARMALADE". at()
// throws if a level counted as a boss level has no name in the table.
std::string walker_caption(int level) {
  if (is_boss_level(level))
    return std::string(boss_names.at(static_cast<std::size_t>(level / 10 - 1)));
  return "LEVEL " + std::to_string(level);
}

void opibbet_sprite::describe(kind<opibbet_sprite>& k) { k.sprite("spr_opibbet_down"_sprite); }

void opibbet_sprite::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

void opossum_sprite::describe(kind<opossum_sprite>& k) { k.sprite("spr_opossum_down"_sprite); }

void opibbet::describe(kind<opibbet>& k) { k.sprite("spr_opibbet"_sprite).depth(-3); }

void opibbet::create(world& w) {
  game_globals& g = globals(w);
  const point placed = position();
  camera = w.create<overworld_camera>(placed + point{width() / 2, width() / 2}, depth);
  // The badges keep these y values as their ypos, while their x is rewritten each frame. The
  // icon's y does not matter, as its end_step() puts it on the prompt line.
  completed = w.create<completed_badge>({off_screen, 12}, badge_depth);
  star = w.create<star_badge>({off_screen, 10}, badge_depth);
  icon = w.create<lb_icon>({off_screen, 0}, badge_depth);
  if (g.mobile) {
    home_button = add_touch_button(w, "spr_small_home_button"_sprite,
                                   g.screen().corner() + home_button_at, button_depth);
  }

  timers.set(enter_timer, enter_frames);
  timers.set(move_timer, move_frames);
  // Added up once per walker, so the total stays as it was on entering the room. The qualified
  // name is needed because the member of the same name hides the function.
  total_time_string = quorbel::total_time_string(g.progress->best_times);
}

// The nodes are placed after the walker, so he finds his place once they all stand.
void opibbet::room_started(world& w) {
  game_globals& g = globals(w);
  // Must come before the body is created and the camera is snapped, since both use the position
  // chosen here.
  place_at_start(w);
  walking_sprites = g.possum_mode ? possum_looks : pibbet_looks;
  // The cast gives both branches one type, so that the conditional can yield a reference to
  // whichever body was made.
  auto& made =
      g.possum_mode
          ? static_cast<opibbet_sprite&>(w.create<opossum_sprite>(position(), layers::instances))
          : w.create<opibbet_sprite>(position(), layers::instances);
  for (const overworld_nodes& node : w.all<overworld_nodes>()) {
    // Leaves the body's depth below that of every level node. With nodes at 5 and 3, a body at 10
    // goes to 4 and then to 2.
    if (node.level_node && made.depth >= node.depth) made.depth = node.depth - 1;
  }
  made.sprite = walking_sprites[index_of(map_way::down)];
  body = made;

  for (const char* layer : {"Rain1", "Rain2", "Smoke1", "Smoke2"}) {
    if (backdrop* found = w.find_backdrop(layer)) found->visible = g.hard_mode;
  }
  follow_with_camera(w, true);
}

void opibbet::place_at_start(world& w) {
  game_globals& g = globals(w);
  // Coming back from the next room, he starts on the node at the right edge. The flag stays set
  // here because arrive() needs it to tell walking in from walking out, and clears it there.
  if (g.map_enter_right) {
    overworld_nodes* edge = nullptr;
    for (overworld_nodes& node : w.all<overworld_nodes>()) {
      if (node.x >= w.room().width) edge = &node;
    }
    if (edge != nullptr) {
      current_node = *edge;
      place(edge->position());
      at_start_pos = true;
      return;
    }
  }
  // This flag, unlike the one for the right, is cleared at once: arrive() does nothing at the
  // first node while it is set.
  if (std::exchange(g.map_enter_left, false)) {
    at_start_pos = true;
  } else if (g.last_stage_played != 0) {
    for (overworld_nodes& node : w.all<overworld_nodes>()) {
      if (!node.level_node || node.level != g.last_stage_played) continue;
      current_node = node;
      place(node.position());
      on_level_node = true;
      return;
    }
  }
  // Reached after entering from the left, with no stage played yet, or when the search above found
  // no node. He then keeps the place the room gave him and takes the node under it.
  current_node = w.first_at<overworld_nodes>(position());
  // Opened plainly on the way in from the room before, he walks on to the first level.
  if (const auto* node = w.get(current_node); node != nullptr && !node->level_node) {
    at_start_pos = true;
  }
}

void opibbet::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case enter_timer: can_enter = true; return;
    case move_timer: can_move = true; return;
    case cover_timer: room_transitions(w).transition_out(w); return;
    case leave_timer:
      switch (going_to_) {
        case going::level: return w.go_to_room("Level" + std::to_string(level_number));
        case going::title: return w.go_to_room("Title");
        case going::next_room: return w.go_to_room(neighbour(w.room().name, +1));
        case going::previous_room: return w.go_to_room(neighbour(w.room().name, -1));
      }
      return;
    case toggle_done:
      // A possum switch passes through here first, at 12 frames, to swap the looks, and sets
      // end_toggle to release the input 6 frames later through the default case. The other
      // switches release it right away.
      if (possum_flip_pending_) {
        possum_flip_pending_ = false;
        const point middle = position() + point{height() / 2 - 8, height() / 2 - 8};
        for (const point reach : {point{-32, -32}, point{32, -32}, point{-32, 32}, point{32, 32}}) {
          send_puff(w, middle, reach, {.depth = 0});
        }
        game_globals& g = globals(w);
        g.possum_mode = !g.possum_mode;
        // The body object stays the same and only its table of looks changes. He is left facing
        // left, and arrive() does not turn him, because it does so only when he has newly reached
        // a level node.
        walking_sprites = g.possum_mode ? possum_looks : pibbet_looks;
        if (auto* shown = w.get(body)) {
          shown->flash_white = false;
          shown->sprite = walking_sprites[index_of(map_way::left)];
        }
        timers.set(end_toggle, after_possum_frames);
        return;
      }
      button_pressed = false;
      return;
    default: button_pressed = false;
  }
}

void opibbet::step(world& w) {
  // Input is read before arrive(), so it relies on the on_level_node of the step before. If it
  // starts a walk, arrive() already sees him away from his new current_node in the same step.
  if (on_level_node && !button_pressed && can_move) take_input(w);
  arrive(w);
}

void opibbet::end_step(world& w) {
  if (auto* shown = w.get(body)) shown->place(position() - point{0, body_lift});
  follow_with_camera(w, false);
  if (auto* button = w.get(home_button)) {
    button->place(globals(w).screen().corner() + home_button_at);
  }

  // The badges follow what is drawn beside the caption.
  auto* done = w.get(completed);
  auto* won = w.get(star);
  auto* glyph = w.get(icon);
  if (done == nullptr || won == nullptr || glyph == nullptr) return;
  // Sent away every frame first, because place_caption_badges() leaves a badge that should not
  // show where it was. The tests below then match those in draw(), so badges and caption come and
  // go together.
  done->xpos = won->xpos = glyph->xpos = off_screen;
  const game_globals& g = globals(w);
  if (!on_node || !on_level_node || hide_text || g.mobile) return;
  place_caption_badges(g, level_number, text_width(font, level_text), *done, *won);
  if (g.console_mode == platform_family::xbox_one) {
    glyph->xpos = possum_after_back + text_width(font, prompt_for(w, prompt_action::back, "BACK"));
  }
}

void opibbet::follow_with_camera(world& w, bool at_once) {
  auto* eye = w.get(camera);
  if (eye == nullptr) return;
  const game_globals& g = globals(w);
  const double half_w = g.screen_width / 2.0;
  const double half_h = g.screen_height / 2.0;
  // In a room 1000 wide with a view of 400, the aim stays between 200 and 800. The inner max
  // covers a room narrower than the view, where the upper bound would fall below the lower one and
  // std::clamp would be undefined.
  const point aim{std::clamp(x + tile_px / 2, half_w, std::max(half_w, w.room().width - half_w)),
                  std::clamp(y + tile_px / 2, half_h, std::max(half_h, w.room().height - half_h))};
  // Each frame closes a sixteenth of the gap: 160 pixels behind, the camera moves 10. Position and
  // rest shift by the same amount, so an offset between them survives the move.
  const point move = at_once ? aim - eye->rest : (aim - eye->rest) * camera_ease;
  eye->rest = eye->rest + move;
  eye->place(eye->position() + move);
}

// Each branch returns, so one frame carries out one action and the order is the priority. The home
// button is asked before the walking taps, so a tap it takes does not also send him down the
// trail.
void opibbet::take_input(world& w) {
  const game_globals& g = globals(w);
  auto* home = w.get(home_button);
  const overworld_nodes* node = w.get(current_node);
  if (node == nullptr) return;
  if (confirm_pressed(w) || tapped_on(w, *node)) return choose(w, going::level);
  if (back_pressed(w) || (home != nullptr && home->take_tap(w))) return choose(w, going::title);
  if (g.possum_mode_unlocked && (face_pressed(w, pad_button::face3) || w.input.pressed(key::p))) {
    return toggle_possum(w);
  }
  if (g.highest_level >= 50 && (face_pressed(w, pad_button::face4) || w.input.pressed(key::t))) {
    return toggle_timer(w);
  }
  if (g.console_mode == platform_family::xbox_one && face_pressed(w, pad_button::left_shoulder)) {
    return toggle_hard(w);
  }
  const std::optional<map_way> tap = tapped_way(w, *this);
  // An empty tap equals no direction, so without a finger only the held controls count.
  if ((asks_for(w, forward_direction) || tap == forward_direction) && may_walk(w, +1)) {
    return walk_to_next_node(w);
  }
  if ((asks_for(w, back_direction) || tap == back_direction) && may_walk(w, -1)) {
    walk_to_previous_node(w);
  }
}

// Forward, he may go one level past the highest finished. With highest_level at 12 he can step
// from 12 to 13, but not on from 13. These are limits for player input; arrive() carries him
// through bends without asking.
bool opibbet::may_walk(const world& w, int step) const {
  const overworld_nodes* node = w.get(current_node);
  if (node == nullptr) return false;
  if (step > 0) {
    return !node->last && node->level < globals(w).highest_level + 1 && node->level < 50;
  }
  return !node->first && node->level > 1;
}

// The flags are set even if no node has the wanted number; he then stays put with his current node
// unchanged. Otherwise current_node is the target from the first frame of the walk, not the node
// he is leaving.
void opibbet::walk(world& w, int step) {
  moving_forward = step > 0;
  moving_backward = step < 0;
  overworld_nodes* next = node_numbered(w, current_node_number + step);
  if (next == nullptr) return;
  current_node = *next;
  const point gap = next->position() - position();
  const std::optional<map_way> way = way_between(position(), next->position());
  // Along a straight path one of the two gaps is zero, so the sum is the true length. A path of 96
  // pixels is 3 tiles and passes movement_speed * 180 to the tween.
  const double tiles = (std::abs(gap.x) + std::abs(gap.y)) / tile_px;
  if (auto* shown = w.get(body); shown != nullptr && way) {
    shown->sprite = walking_sprites[index_of(*way)];
  }
  on_node = on_level_node = false;
  w.tweens.move_to(*this, next->position(), movement_speed * tiles * 60);
}

// Runs every step, also while he stands still, so whatever should happen once per visit is guarded
// by on_level_node, button_pressed or at_start_pos.
void opibbet::arrive(world& w) {
  overworld_nodes* node = w.get(current_node);
  if (node == nullptr || !stands_on(*this, *node)) {
    on_node = on_level_node = false;
    return;
  }
  game_globals& g = globals(w);
  on_node = true;
  current_node_number = node->node_number;
  if (node->level_node) {
    level_number = node->level;
    level_text = walker_caption(level_number);
    // The ways on and back are read from where the neighbouring nodes lie, so the input that moves
    // him follows the bends of the trail. A neighbour that is missing or not in line leaves the
    // earlier direction in place.
    for (const int step : {+1, -1}) {
      const overworld_nodes* beside = node_numbered(w, current_node_number + step);
      if (beside == nullptr) continue;
      if (const auto way = way_between(position(), beside->position())) {
        (step > 0 ? forward_direction : back_direction) = *way;
      }
    }
    if (!on_level_node) {
      if (auto* shown = w.get(body)) shown->sprite = walking_sprites[index_of(map_way::down)];
    }
    on_level_node = true;
    return;
  }
  on_level_node = false;
  const bool right_edge = node->x >= w.room().width && w.room().name != "MapCastle";
  if (right_edge && !button_pressed && can_enter) {
    // Both marks together mean that he has just come in by this edge, so he walks into the room.
    // Clearing them makes the next visit to this node an exit.
    if (g.map_enter_right && at_start_pos) {
      g.map_enter_right = at_start_pos = false;
      return walk_to_previous_node(w);
    }
    return leave_by_edge(w, going::next_room);
  }
  if (node->first && !button_pressed && can_enter && !g.map_enter_left) {
    // The same rule for the left: the first time he walks in, and with at_start_pos spent, coming
    // back to this node leaves the room.
    if (std::exchange(at_start_pos, false)) return walk_to_next_node(w);
    return leave_by_edge(w, going::previous_room);
  }
  if (right_edge || node->first) return;  // until can_enter
  // On a bend he goes on the way he was already walking, by the flags that walk() set, with no new
  // input.
  if (moving_forward) walk_to_next_node(w);
  if (moving_backward) walk_to_previous_node(w);
}

// button_pressed is not cleared before the room changes. Without it arrive() would come here again
// on every step he stands at the edge and set the timer back to 42 each time.
void opibbet::leave_by_edge(world& w, going where) {
  game_globals& g = globals(w);
  button_pressed = true;
  hide_texts(w);
  going_to_ = where;
  if (where == going::next_room) {
    // Leaving to the right means entering the next room from its left, so the flags name the
    // opposite side to the one he leaves by.
    g.wipe_in_right = g.map_enter_left = true;
    room_transitions(w).start_wipe(w, wipe::out_left);
  } else {
    g.wipe_in_left = g.map_enter_right = true;
    room_transitions(w).start_wipe(w, wipe::out_right);
  }
  timers.set(leave_timer, edge_change_frames);
}

void opibbet::choose(world& w, going where) {
  button_pressed = true;
  going_to_ = where;
  globals(w).played_from_map = where == going::level;
  w.audio.stop_all();
  hide_texts(w);
  if (auto* home = w.get(home_button); home != nullptr && where == going::title) {
    home->show_down(true);
  }
  click(w);
  // The cover starts at frame 12 and the room changes at 12 + 72 = 84, so the cover has 72 frames
  // before the room goes.
  timers.set(cover_timer, cover_frames);
  timers.set(leave_timer, cover_frames + level_change_frames);
}

void opibbet::hide_texts(world& w) {
  hide_text = true;
  if (auto* controller = w.first<overworld>()) controller->hide_text = true;
}

// Only the flash, the shake and the lock start here. The mode itself changes 12 frames later in
// on_timer(), while the body is still drawn white.
void opibbet::toggle_possum(world& w) {
  button_pressed = true;
  possum_flip_pending_ = true;
  if (auto* shown = w.get(body)) shown->flash_white = true;
  if (auto* eye = w.get(camera)) eye->shakeValue = toggle_shake;
  play_sound(w, "snd_crumble"_sound);
  timers.set(toggle_done, possum_flip_frames);
}

void opibbet::toggle_timer(world& w) {
  button_pressed = true;
  game_globals& g = globals(w);
  g.timer_mode = !g.timer_mode;
  click(w);
  save_game(w);
  timers.set(toggle_done, timer_toggle_frames);
}

void opibbet::toggle_hard(world& w) {
  button_pressed = true;
  game_globals& g = globals(w);
  if (auto* eye = w.get(camera)) eye->shakeValue = toggle_shake;
  g.hard_mode = !g.hard_mode;
  // These must be the same layers as in room_started(), or a room entered in hard mode would look
  // different from one switched to it.
  for (const char* layer : {"Rain1", "Rain2", "Smoke1", "Smoke2"}) {
    if (backdrop* found = w.find_backdrop(layer)) found->visible = g.hard_mode;
  }
  play_sound(w, "snd_thunder"_sound);
  w.create<white_flash>(globals(w).screen().corner(), layers::front_top);
  timers.set(toggle_done, hard_toggle_frames);
}

void opibbet::draw(const world& w, canvas& c) const {
  draw_self(c);
  if (!on_node || !on_level_node || hide_text) return;
  const game_globals& g = globals(w);
  // Text is placed from the view's corner, which keeps it still on the screen while the camera
  // follows him.
  const point corner = c.view().corner();
  const auto W = static_cast<double>(g.screen_width);
  const double line = g.screen_height - prompt_line_above;

  if (g.mobile) {
    // The home button and the count hold the top left of a phone. A phone has no buttons to
    // name, so the prompts say where to tap.
    c.text(font, level_text, corner + point{W / 2, phone_text_top}, {.across = align::centre});
    c.text(font, tap_to_walk, corner + point{text_left, line});
    c.text(font, tap_to_play,
           corner + point{W - (text_left + text_width(font, tap_to_play)), line});
  } else {
    c.text(font, level_text, corner + point{text_left, text_top});
    const std::string start = prompt_for(w, prompt_action::confirm, "START");
    const std::string back = prompt_for(w, prompt_action::back, "BACK");
    c.text(font, start, corner + point{W - (text_left + text_width(font, start)), line});
    c.text(font, back, corner + point{text_left, line});
    double possum_x = possum_after_back + text_width(font, back);
    if (g.console_mode == platform_family::xbox_one) {
      const std::string_view hard = g.hard_mode ? " HARD MODE: ON" : " HARD MODE: OFF";
      c.text(g.hard_mode ? red_font : font, hard,
             corner + point{hard_after_back + text_width(font, back), line});
      // With BACK 80 wide and the hard mode text 150 wide, that text runs from 188 to 338 and the
      // possum prompt starts at 368. Without the hard mode text it starts at 140.
      possum_x += possum_after_hard + text_width(font, hard);
    }
    if (g.possum_mode_unlocked) {
      c.text(font, prompt_for(w, prompt_action::costumes, "POSSUM MODE"),
             corner + point{possum_x, line});
    }
    if (g.highest_level >= 50) {
      const std::string timer = prompt_for(w, prompt_action::settings, "TIMER");
      c.text(font, timer,
             corner + point{W - (text_left + text_width(font, start) + time_gap +
                                 text_width(font, timer)),
                            line});
    }
  }
  if (g.timer_mode) {
    const std::string best =
        "%" + g.progress->best_times.at(static_cast<std::size_t>(level_number));
    const std::string total = "TOTAL:" + total_time_string;
    // The two times are centred as one line. Widths of 120 and 200 with the gap of 30 make 350; in
    // a view 480 wide they start at 65 and 215.
    const double across = text_width(font, best) + time_gap + text_width(font, total);
    const double left = W / 2 - across / 2;
    c.text(font, best, corner + point{left, text_top});
    c.text(font, total, corner + point{left + text_width(font, best) + time_gap, text_top});
  }
}

QUORBEL_OBJECT(opibbet_sprite);
QUORBEL_OBJECT(opossum_sprite);
QUORBEL_OBJECT(opibbet);

}  // namespace quorbel
