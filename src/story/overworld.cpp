/*
 * Sets up a world-map room and keeps its sounds, weather, backgrounds and texts going. Rooms
 * differ through tables searched by exact room name, so a room without a row gets no caption,
 * theme sound or layer placement. create lays the screen out under a black cover and sets timers;
 * on_timer then uncovers it, starts the music and makes snow or leaves. step hides the star and
 * moves a few special backgrounds, end_step places the layers from the camera, and draw_step
 * advances the cloud offset that end_step reads.
 */
#include "story/overworld.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "engine/text.h"
#include "engine/world.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/saving.h"
#include "frame/theme.h"
#include "frame/units.h"
#include "screens/borders.h"
#include "screens/star_count_star.h"
#include "stage/black_overlay.h"
#include "stage/sea_light_fade.h"
#include "stage/transitions.h"

namespace quorbel {
namespace {

enum : timer_id { open_timer, music_timer, snow_timer, leaf_timer };

constexpr int depth_of_controller = -5;
constexpr int border_depth = -1;
constexpr int cover_depth = -7;
constexpr int wipe_cover_frames = 6;
constexpr int block_cover_frames = 18;
// Equal to block_cover_frames, so the tune comes in on the frame the blocks start to open; after a
// wipe it comes 12 frames later than the opening.
constexpr int music_cue_frames = 18;
constexpr int first_snowflakes = 16;
constexpr int snowfall_frames = 42;
constexpr int first_snowfall_frames = 18;
constexpr int leaf_frames = 36;
constexpr int first_leaf_frames = 6;
constexpr double snow_background_speed = units(2);

constexpr point top_border_at{-border_overhang, -50};
constexpr point phone_top_border_at{-border_overhang, -12};
constexpr double bottom_border_above = 48;
constexpr double phone_bottom_border_above = 86;
constexpr point phone_star_at{84, 24};
constexpr point phone_count_at{118, 30};
constexpr double star_left_of_count = 66;
constexpr double count_from_right = 30;
constexpr double text_top = 12;
constexpr double phone_text_top = 30;
constexpr double star_middle_y = 25;  // beside the count, whose glyphs are 26 high
constexpr double star_half = 12;

struct caption {
  std::string_view room;
  std::string_view text;
};

constexpr std::array captions = {
    caption{"MapJungle", "MUDDLEMOSS JUNGLE"}, caption{"MapDesert", "DUSTYBUN DESERT"},
    caption{"MapSewer", "GURGLEPIPE SEWER"},   caption{"MapPort", "PICKLEWHARF PORT"},
    caption{"MapSea", "BRINEBUBBLE SEA"},
};

// Where a background layer's corner goes, from the view's corner and size and the cloud drift.
struct layer_rule {
  std::string_view room;
  std::string_view layer;
  // At 1 the layer keeps its place in the view; less makes it lag behind. With camerax 1000, a
  // factor of 0.3 puts the corner at 300, which is 700 left of the view's edge.
  double follow_x;         // of camerax
  double follow_y;         // of cameray
  double from_bottom = 0;  // plus the view's height less this, when it is not 0
  double shift_x = 0;
  bool drifts = false;  // less the cloud offset
};

// clang-format off
constexpr std::array layer_rules = {
    layer_rule{"MapJungle", "Background_1", 0.3, 0.3},
    layer_rule{"MapJungle", "Background_2", 0.9, 0.9},
    layer_rule{"MapDesert", "Background_1", 0.8, 1, 590},
    layer_rule{"MapDesert", "Background_2", 0.9, 1, 590},
    layer_rule{"MapDesert", "Background_3", 1, 1, 590, 0, true},
    layer_rule{"MapDesert", "Background_4", 1, 1, 0, 64},
    layer_rule{"MapPort", "Background_1", 0.95, 1, 590},
    layer_rule{"MapPort", "Background_2", 1, 1, 590, 0, true},
    layer_rule{"MapPort", "Background_Boat", 0.8, 1, 430},
    layer_rule{"MapSea", "Background_1", 0.8, 1, 590},
    layer_rule{"MapSea", "Background_2", 0.8, 1, 0, -602},
    layer_rule{"MapOffice", "Background_1", 1, 1, 280},
    layer_rule{"MapOffice", "Background_2", 1, 1, 320},
    layer_rule{"MapOffice", "Background_3", 1, 1},
    layer_rule{"MapMeadow", "Background_1", 1, 1, 256},
    layer_rule{"MapMeadow", "Background_2", 1, 1, 400},
    layer_rule{"MapSwamp", "Background_1", 1, 1, 360},
    layer_rule{"MapSwamp", "Background_2", 1, 1, 400},
    layer_rule{"MapTemple", "Background", 0.6, 0.6},
    layer_rule{"MapSpace", "Background_2", 1, 1},
};
// clang-format on

// How often the clouds move a pixel, and how wide their picture is.
struct cloud_drift {
  std::string_view room;
  int every;
  int width;
};
constexpr std::array cloud_drifts = {cloud_drift{"MapDesert", 9, 930},
                                     cloud_drift{"MapPort", 3, 960}};

// The layer's corner goes to `at` whatever follow its room file gave it.
void put_layer(world& w, std::string_view name, point at) {
  backdrop* layer = w.find_backdrop(name);
  if (layer == nullptr) return;
  const rect view = globals(w).screen();
  // Takes off the layer's own share of the view's movement, so that position plus follow times
  // view comes to `at`. With follow.x 0.5, view.x 200 and at.x 60, position.x is -40, and -40 +
  // 100 gives 60 again.
  layer->position = {at.x - layer->follow.x * view.x, at.y - layer->follow.y * view.y};
}

void set_layer_alpha(world& w, std::string_view name, double alpha) {
  if (backdrop* layer = w.find_backdrop(name)) layer->alpha = alpha;
}

// The framed page takes no input and shows no texts while it opens or turns.
bool page_is_still(const world& w) {
  // A room without a framed page, such as a walker map, counts as still; otherwise its texts would
  // never be drawn.
  const map_page* page = w.first<map_page>();
  return page == nullptr || page->can_move;
}

struct room_theme {
  std::string_view room;
  theme type;
};
constexpr std::array room_themes = {
    room_theme{"MapForest", theme::forest}, room_theme{"MapBeach", theme::beach},
    room_theme{"MapSnow", theme::snow},     room_theme{"MapCave", theme::cave},
    room_theme{"MapCastle", theme::castle}, room_theme{"MapJungle", theme::jungle},
    room_theme{"MapDesert", theme::desert}, room_theme{"MapSewer", theme::sewer},
    room_theme{"MapPort", theme::port},     room_theme{"MapSea", theme::sea},
    room_theme{"MapOffice", theme::office}, room_theme{"MapMeadow", theme::meadow},
    room_theme{"MapSwamp", theme::swamp},   room_theme{"MapTemple", theme::temple},
    room_theme{"MapSpace", theme::space},
};

theme theme_of_map(std::string_view room) {
  const auto* found =
      std::ranges::find_if(room_themes, [&](const room_theme& each) { return each.room == room; });
  // theme::none is the answer for a room without a row, and both sound starters check for it
  // before they build a sound name.
  return found == room_themes.end() ? theme::none : found->type;
}

// Each world hums its own place, and its tune's second arrangement comes in with the screen.
void start_map_ambience(world& w) {
  const theme type = theme_of_map(w.room().name);
  // Silences whatever the last room left playing. This has to come before the music timer fires,
  // as it would cut the tune off too.
  w.audio.stop_all();
  if (type != theme::none) w.audio.loop(sound_named("snd_" + asset_word(type) + "_ambience"));
}

void start_map_music(world& w) {
  const theme type = theme_of_map(w.room().name);
  if (type == theme::none || globals(w).music_disabled) return;
  w.audio.loop(sound_named("snd_" + asset_word(type) + "_remix"));
}

}  // namespace

std::string world_caption(std::string_view room) {
  const auto* found =
      std::ranges::find_if(captions, [&](const caption& each) { return each.room == room; });
  return found == captions.end() ? std::string() : std::string(found->text);
}

void overworld::describe(kind<overworld>& k) { k.depth(depth_of_controller); }

void overworld::create(world& w) {
  w.activate_all();
  game_globals& g = globals(w);
  fade_actor = w.create<sea_light_fade>({}, depth);

  const std::string_view room = w.room().name;
  right_text = world_caption(room);

  // The second test keeps the game from being saved again on each later visit to a map, once the
  // mode is unlocked.
  if (std::ssize(g.progress->stars_list) >= map_stars && !g.possum_mode_unlocked) {
    g.possum_mode_unlocked = true;
    save_game(w);
  }
  g.start_overworld_music = false;
  timers.set(music_timer, music_cue_frames);
  start_map_ambience(w);

  const bool phone = g.mobile;
  const auto height = static_cast<double>(g.screen_height);
  w.create<obdr_top>(phone ? phone_top_border_at : top_border_at, border_depth);
  w.create<obdr_bottom>(
      {-border_overhang, height - (phone ? phone_bottom_border_above : bottom_border_above)},
      border_depth);

  // Must be built before the star is placed, since on a wide screen the star's place depends on
  // the width of this text.
  stars_string = std::to_string(g.progress->stars_list.size()) + "/" + std::to_string(map_stars);
  // Off the phone, the star's middle ends up 24 left of the count. With a screen 960 wide and a
  // text 80 wide, the count starts at 960 - 110 = 850 and the star is at 960 - 146 + 12 = 826. If
  // the margins in draw_overlay change, these must follow.
  const point star_at =
      phone ? phone_star_at
            : point{g.screen_width - (star_left_of_count + text_width(font, stars_string)) +
                        star_half,
                    star_middle_y};
  star_offset = star_at;
  star_icon = w.create<star_count_star>(g.screen().corner() + star_at, depth,
                                        [](star_count_star& star) { star.count_shown = false; });

  // Starts the camera at the room's right end: in a room 2000 wide with a view of 960, camerax is
  // 1040. The star was placed before this, but end_step places it anew from the view's corner.
  if (g.map_enter_right) g.camerax = w.room().width - g.screen_width;

  // The cover goes only when the timer says: it must not open the screen a second time itself.
  w.create<black_overlay>({-5, -5}, cover_depth);
  // Reading a wipe flag also clears it, so one request serves one room entry. With neither flag
  // set the screen opens in blocks.
  if (std::exchange(g.wipe_in_right, false)) {
    trans_in_type = opening::wipe_from_right;
  } else if (std::exchange(g.wipe_in_left, false)) {
    trans_in_type = opening::wipe_from_left;
  } else {
    trans_in_type = opening::blocks;
  }
  // trans_in_type must be settled by now: it picks the wait here, 18 frames for blocks or 6 for a
  // wipe, and the effect when the timer fires.
  timers.set(open_timer, trans_in_type == opening::blocks ? block_cover_frames : wipe_cover_frames);

  // Entering a map forgets which of these talks were read and what was reached in the last level,
  // so the next level starts afresh.
  for (int boss = 11; boss <= 15; ++boss) g.boss_dialog_read.at(boss) = false;
  g.tomatilda_dialog_read = g.dolphin_dialog_read = false;
  g.checkpoint_passed = g.star_collected = g.dialog_box_open = false;

  if (room == "MapSnow") {
    for (int flake = 0; flake < first_snowflakes; ++flake) {
      // Spreads the first flakes half a screen past both sides, and from half a screen above the
      // view down to its middle, so that snow is already in the air when the screen opens. For a
      // width of 960 the offsets run from -480 to 1440.
      const point at{g.camerax + w.whimsy.between(-g.screen_width / 2, g.screen_width * 3 / 2),
                     g.cameray + w.whimsy.between(-g.screen_height / 2, g.screen_height / 2)};
      w.create("snow_flake", at, layers::effects);
    }
    timers.set(snow_timer, first_snowfall_frames);
  }
  // Set in every map room, but outside MapMeadow it fires once, does nothing and is not set again.
  timers.set(leaf_timer, first_leaf_frames);
}

void overworld::on_timer(world& w, timer_id timer) {
  game_globals& g = globals(w);
  switch (timer) {
    case open_timer: {
      // The cover goes in the same call that starts the transition, so no frame passes between
      // them with the map bare.
      w.remove_all<black_overlay>();
      transitions& effects = room_transitions(w);
      switch (trans_in_type) {
        case opening::wipe_from_right: return effects.start_wipe(w, wipe::in_right);
        case opening::wipe_from_left: return effects.start_wipe(w, wipe::in_left);
        case opening::blocks: return effects.transition_in(w);
      }
      return;
    }
    case music_timer: return start_map_music(w);
    case snow_timer: {
      const int flakes = w.whimsy.between(4, 9);
      for (int flake = 0; flake < flakes; ++flake) {
        // New flakes start at least 16 above the view's top edge and up to a screen height
        // further, so they fall into sight at different times instead of popping up in a row.
        const point at{g.camerax + w.whimsy.between(-g.screen_width / 2, g.screen_width * 3 / 2),
                       g.cameray - 16 - w.whimsy.between(0, g.screen_height)};
        w.create("snow_flake", at, layers::effects);
      }
      timers.set(snow_timer, snowfall_frames);
      return;
    }
    // This is leaf_timer, the one left over; a timer added to the enum needs its own case or it
    // would end up here.
    default:
      if (w.room().name != "MapMeadow") return;
      for (int count = w.whimsy.between(0, 2); count > 0; --count) {
        // Leaves start at the right edge or up to 64 beyond it, and not in the lowest 96 of the
        // view. A round may also bring none, as the count can be 0.
        const point at{g.camerax + g.screen_width + w.whimsy.between(0, 64),
                       g.cameray + w.whimsy.between(0, g.screen_height - 96)};
        w.create("leaf", at, layers::instances);
      }
      timers.set(leaf_timer, leaf_frames);
  }
}

void overworld::step(world& w) {
  // The icon is written to just when hide_text changes. star_is_hidden holds the last value passed
  // on, and both begin as false, matching a star that is shown.
  if (auto* icon = w.get(star_icon); icon != nullptr && hide_text != star_is_hidden) {
    star_is_hidden = hide_text;
    icon->hide = hide_text;
  }
  const game_globals& g = globals(w);
  const std::string_view room = w.room().name;
  if (room == "MapSnow") {
    if (backdrop* layer = w.find_backdrop("Background")) {
      // Keeps the picture level with the view while x builds up frame by frame. put_layer would
      // not do here, because it sets both coordinates and would wipe out the drift.
      layer->position.y = g.cameray - layer->follow.y * g.cameray;
      layer->position.x += snow_background_speed;
    }
  } else if (room == "MapCastle") {
    // MapCastle has no row in layer_rules, so nothing in end_step overrides this place.
    put_layer(w, "Background", {0.6 * g.camerax, 0.6 * g.cameray});
  } else if (room == "MapSea") {
    // The actor's x is read as a percentage: 40 gives an alpha of 0.4. The layer's place comes
    // from layer_rules, so the two do not clash.
    if (const auto* fader = w.get(fade_actor)) set_layer_alpha(w, "Background_2", fader->x * 0.01);
  }
}

void overworld::end_step(world& w) {
  const game_globals& g = globals(w);
  const std::string_view room = w.room().name;
  const auto height = static_cast<double>(g.screen_height);
  for (const layer_rule& rule : layer_rules) {
    if (rule.room != room) continue;
    const double drift = rule.drifts ? clouds_pos : 0;
    // A from_bottom other than 0 wins over follow_y and ties the layer to the view's lower edge.
    // With a view 600 high, 590 puts the layer's top 10 below the view's top.
    const double top =
        rule.from_bottom != 0 ? g.cameray + height - rule.from_bottom : rule.follow_y * g.cameray;
    put_layer(w, rule.layer, {rule.follow_x * g.camerax + rule.shift_x - drift, top});
  }
  // It stays by the count however the map's camera moves.
  if (auto* icon = w.get(star_icon)) icon->place(g.screen().corner() + star_offset);
}

void overworld::draw_step(world& w) {
  const std::string_view room = w.room().name;
  for (const cloud_drift& drift : cloud_drifts) {
    if (drift.room != room) continue;
    // Counts calls between moves: for MapPort two calls return here and the third moves the clouds
    // a pixel. Returning from inside the loop loses nothing, since a room has one row.
    if (++clouds_pacer < drift.every) return;
    clouds_pacer = 0;
    // The reset is followed by the increment, so after 960 comes 1, not 0. An offset of a full
    // picture width looks the same as 0 if the picture repeats, so the step stays one pixel.
    if (clouds_pos >= drift.width) clouds_pos = 0;
    ++clouds_pos;
  }
}

void overworld::draw_overlay(const world& w, canvas& c) const {
  if (hide_text || !page_is_still(w)) return;
  const game_globals& g = globals(w);
  if (g.mobile) {
    c.text(font, stars_string, phone_count_at);
  } else {
    c.text(font, stars_string,
           {g.screen_width - (count_from_right + text_width(font, stars_string)), text_top});
  }
  // In timer mode the caption gives way on a wide screen but stays on a phone, where it is drawn
  // lower.
  if (right_text.empty() || (g.timer_mode && !g.mobile)) return;
  c.text(font, right_text, {g.screen_width / 2.0, g.mobile ? phone_text_top : text_top},
         {.across = align::centre});
}

QUORBEL_OBJECT(map_page);
QUORBEL_OBJECT(overworld);

}  // namespace quorbel
