/*
 * Runs the three campaign endings, one of which the ending object creates by name when its room
 * starts. Two of them share a base that fades a stack of full-view pictures from front to back,
 * with virtual methods supplying the camera height, hero, colours and number of fades. The third
 * fades pairs of the room's own layers and places its credits by a letterbox bar. Timers drive
 * them all: each handles its own ids and passes the others on to ending_credits, whose create is
 * called once the camera exists.
 */
#include "story/ending.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/catalogue.h"
#include "engine/easing.h"
#include "engine/input.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/saving.h"
#include "stage/decor.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/letterbox.h"

namespace quorbel {
namespace {

constexpr double theme_at = 30;
constexpr sound_id theme = "snd_ending_theme"_sound;
constexpr int backdrop_count = 8;
constexpr int hero_spin = 40;
constexpr double stars_follow = 0.6;

void play_theme(world& w) {
  if (!globals(w).music_disabled) w.audio.play(theme);
}

void make_hover_drivers(world& w) {
  w.create("ending_hover_a", {0, 0}, layers::instances);
  w.create("ending_hover_b", {0, 2}, layers::instances);
}

// A full-view picture that keeps the view covered, wherever the camera goes.
struct ending_backdrop : object<ending_backdrop, decor> {
  static constexpr double margin = 2;
  static constexpr point overlap{10, 32};

  void end_step(world& w) override {
    const rect view = globals(w).screen();
    // The factor is the wanted size over the present one, so it settles at 1 once the picture
    // measures the view plus the overlap. In a view 1000 wide, a picture 505 wide is scaled by
    // 1010 / 505 = 2. With the corner 2 up and left, the excess is 8 on the right and 30 below.
    xscale *= (view.width + overlap.x) / width();
    yscale *= (view.height + overlap.y) / height();
    place({view.x - margin, view.y - margin});
  }
};

struct ending_bg_1 : object<ending_bg_1, ending_backdrop> {
  static void describe(kind<ending_bg_1>& k) { k.sprite("spr_ending_bg_1"_sprite); }
};
struct ending_bg_2 : object<ending_bg_2, ending_backdrop> {
  static void describe(kind<ending_bg_2>& k) { k.sprite("spr_ending_bg_2"_sprite); }
};
struct ending_bg_3 : object<ending_bg_3, ending_backdrop> {
  static void describe(kind<ending_bg_3>& k) { k.sprite("spr_ending_bg_3"_sprite); }
};
struct ending_bg_4 : object<ending_bg_4, ending_backdrop> {
  static void describe(kind<ending_bg_4>& k) { k.sprite("spr_ending_bg_4"_sprite); }
};
struct ending_bg_5 : object<ending_bg_5, ending_backdrop> {
  static void describe(kind<ending_bg_5>& k) { k.sprite("spr_ending_bg_5"_sprite); }
};
struct ending_bg_6 : object<ending_bg_6, ending_backdrop> {
  static void describe(kind<ending_bg_6>& k) { k.sprite("spr_ending_bg_6"_sprite); }
};
struct ending_bg_7 : object<ending_bg_7, ending_backdrop> {
  static void describe(kind<ending_bg_7>& k) { k.sprite("spr_ending_bg_7"_sprite); }
};
struct ending_bg_8 : object<ending_bg_8, ending_backdrop> {
  static void describe(kind<ending_bg_8>& k) { k.sprite("spr_ending_bg_8"_sprite); }
};

// The twins that fade a stack of backdrops, colour the children and spin the hero.
class fading_ending : public object<fading_ending, ending_credits> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Both the wait before each fade and the length of the fade itself, so one picture starts to go
  // as the one before it finishes.
  double fade_speed = 9;  // seconds
  int fade_count = 0;
  std::array<handle<instance>, backdrop_count> backdrops{};
  // The last colour dealt in the round of 1 to 5, while total_baby_count numbers the children
  // without wrapping.
  int baby_count = 0;
  int total_baby_count = 0;

 protected:
  enum : timer_id { theme_timer = first_own_timer, fade_timer };

  struct special_child {
    int count;  // the how-manieth child
    int colour;
  };

  // At most backdrop_count, since it bounds the index into backdrops and at() throws beyond the
  // end.
  virtual int fades() const = 0;
  virtual double camera_y(const world& w) const = 0;
  virtual void cast_hero(const world& w, cutscene_pibbet& hero) const = 0;
  virtual bool possum_colours(const world& w) const = 0;
  virtual std::array<special_child, 3> specials() const = 0;

  line_style style(const world& w) const override {
    const game_globals& g = globals(w);
    return {.start = {g.screen_width / 2.0 - 8, g.screen_height + 3.0}};
  }
  double roll_height(const world& w) const override { return globals(w).screen_height / 2.0; }
  bool pair_gone(const world& w) const override { return !credit_letter_below_top(w); }

 private:
  void colour_children(world& w);
};

void fading_ending::create(world& w) {
  static constexpr std::array<std::string_view, backdrop_count> names = {
      "ending_bg_1", "ending_bg_2", "ending_bg_3", "ending_bg_4",
      "ending_bg_5", "ending_bg_6", "ending_bg_7", "ending_bg_8"};
  for (int i = backdrop_count - 1; i >= 0; --i) {
    // Depth grows with the index and a greater depth lies further back, so the first picture
    // covers the others and fading it uncovers the second.
    backdrops.at(i) = w.create(names.at(i), position() - point{2, 2}, layers::ending_backdrops + i);
  }
  timers.set(theme_timer, theme_at);
  timers.set(fade_timer, fade_speed * frames_per_second);

  cutscene_pibbet* hero = w.first<cutscene_pibbet>();
  if (hero != nullptr) {
    cast_hero(w, *hero);
    hero->turning_speed = hero_spin;
  }
  const double camera_x = hero != nullptr ? hero->x : globals(w).screen_width / 2.0;
  camera = w.create<ending_camera>({camera_x, camera_y(w)}, 0);
  colour_children(w);
  ending_credits::create(w);
  make_hover_drivers(w);
}

// The colours go round 1 to 5, whoever takes a special one's place.
void fading_ending::colour_children(world& w) {
  const bool possum = possum_colours(w);
  for (cutscene_baby& child : w.all<cutscene_baby>()) {
    ++total_baby_count;
    // The remainder turns 0 into 1 and 5 back into 1; with possum colours the added 6 gives 7 to
    // 11.
    baby_count = baby_count % 5 + 1;
    const std::string side = w.whimsy.one_in(2) ? "_right" : "_left";
    child.colour = possum ? baby_count + 6 : baby_count;
    for (const special_child& special : specials()) {
      // In the second campaign child 12 comes round to colour 2 but gets 13, and child 13 still
      // gets 3, because the round itself is not altered here.
      if (!possum && special.count == total_baby_count) child.colour = special.colour;
    }
    child.show(possum ? side : side + "_jump");
  }
}

void fading_ending::on_timer(world& w, timer_id timer) {
  if (timer == theme_timer) return play_theme(w);
  if (timer != fade_timer) return ending_credits::on_timer(w, timer);
  // With 9 seconds and 8 fades, the fades begin at 9, 18 and so on up to 72 seconds, and the last
  // ends at 81; the timer then fires once more and is not set again.
  if (fade_count >= fades()) return;
  const double frames = fade_speed * frames_per_second;
  // The count goes up even if the picture is already gone, so a missing one uses up its turn and
  // does not stall the rest.
  if (instance* picture = w.get(backdrops.at(fade_count++))) {
    w.tweens.start(*picture, property::alpha, 1, 0, frames, curve::quad_in_out);
  }
  timers.set(fade_timer, frames);
}

void fading_ending::step(world& w) {
  // Following 0.6 of the camera's movement makes the stars look far away: when the camera climbs
  // 100, they climb 60 and so slip 40 down the screen.
  if (backdrop* stars = w.find_backdrop("Stars"))
    stars->position.y = globals(w).cameray * stars_follow;
}

// The second campaign's: the hero tumbles from the top of the room.
struct p2_ending : object<p2_ending, fading_ending> {
  p2_ending() { fade_speed = 9; }

  int fades() const override { return backdrop_count; }
  double camera_y(const world& w) const override { return globals(w).screen_height / 2.0; }
  void cast_hero(const world& w, cutscene_pibbet& hero) const override {
    if (!globals(w).possum_mode) hero.sprite = "spr_pibbet_fall_left"_sprite;
  }
  bool possum_colours(const world& w) const override { return globals(w).possum_mode; }
  std::array<special_child, 3> specials() const override {
    return {{{12, 13}, {22, 14}, {33, 12}}};
  }

  void fill_credits() override {
    add_credit("A GAME BY", "HOLLOWBEET STUDIO");
    add_credit("THANKS", "MIRABEL QUINCEWORTH");
    add_credit("THANKS", "OSWALD PEPPERCORN");
    add_credit("THANKS", "DELPHINE MOSSGROVE");
    add_credit("THANKS", "BARNABY FENNICK");
    add_credit("THANKS", "PERPETUA DRIZZLEMORE");
    add_credit("THANKS", "CORNELIUS WHITTLE");
    add_credit("THANKS", "ROSALIND TUFFETT");
    add_credit("THANKS", "...YOU!");
  }
};

// The third campaign's: the camera starts on the sea bed and climbs the whole room.
struct p3_ending : object<p3_ending, fading_ending> {
  p3_ending() { fade_speed = 8; }

  void create(world& w) override {
    fading_ending::create(w);
    save_game(w);
  }

  // One fewer than the stack, so the eighth picture is left unfaded behind the others. At 8
  // seconds a fade, the seventh is gone at 64 seconds.
  int fades() const override { return backdrop_count - 1; }
  double camera_y(const world& w) const override {
    // Puts the lower edge of the view on the bottom of the room: in a room 5000 high with a screen
    // of 700, the centre is at 4650.
    return w.room().height - globals(w).screen_height / 2.0;
  }
  void cast_hero(const world& /*w*/, cutscene_pibbet& /*hero*/) const override {}
  bool possum_colours(const world& /*w*/) const override { return false; }
  std::array<special_child, 3> specials() const override {
    // An entry matches only if the room holds that many children, so the last needs at least 3333
    // of them.
    return {{{23, 13}, {32, 14}, {3333, 12}}};
  }

  void fill_credits() override {
    add_credit("CREATED BY", "HOLLOWBEET STUDIO");
    add_credit("COOLEST DUDE", "AUGUSTUS PIPKINSON");
    add_credit("SPECIAL THANKS", "WINIFRED ALDERBROOK");
    add_credit("THANKS", "TOBIAS GOOSEFOOT");
    add_credit("THANKS", "MARIGOLD THISTLEWAITE");
    add_credit("THANKS", "HORATIO BUNTWELL");
    add_credit("THANKS", "CLEMENTINE ORRIDGE");
    add_credit("THANKS", "PERCIVAL MUDDLECOMBE");
    add_credit("THANKS", "ISADORA QUILLBY");
    add_credit("THANKS", "...YOU!");
  }
};

// The first campaign's: cinema bars, and the room's own layers fading pair by pair.
class ending_old : public object<ending_old, ending_credits> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // The pair now showing, 1 to 7; it is 0 until layer_timer first fires, and step treats that as
  // 1.
  int layer1_number = 0;
  double layer_alpha = 1;
  handle<letterbox> top_letterbox;
  handle<letterbox> bottom_letterbox;

 protected:
  line_style style(const world& /*w*/) const override {
    return {.start = {-32, -1}, .title_rise = 22, .only_sideways = true};
  }
  // Halfway between the bottom bar and the bottom of the view.
  double roll_height(const world& w) const override {
    // Without a bar, the screen height stands in for its y, and the result is the bottom edge of
    // the view. With a screen of 1000 and the bar at 654.5, it is 827.25.
    const letterbox* bar = w.get(bottom_letterbox);
    const double height = globals(w).screen_height;
    return ((bar != nullptr ? bar->y : height) + height) / 2;
  }
  bool pair_gone(const world& w) const override { return !credit_letter_left_of_edge(w); }

  void fill_credits() override {
    add_credit("A GAME BY", "HOLLOWBEET STUDIO");
    add_credit("THANKS", "EUDORA LINNETFIELD");
    add_credit("THANKS", "JASPER CRUMBLEHOLME");
    add_credit("THANKS", "PHILIPPA NETTLEBURY");
    add_credit("THANKS", "AMBROSE WIMBERLEY");
    add_credit("THANKS", "LAVINIA POTTERSBY");
    add_credit("THANKS", "...YOU!");
    add_credit(" ", "PIBBET WILL RETURN IN PIBBET 2");
  }

 private:
  enum : timer_id { bars_timer = first_own_timer, theme_timer, layer_timer, fade_start_timer };

  // The pairs that fade. Backgrounds_8 is moved along with them in step but is not faded, so it is
  // left when they are gone.
  static constexpr int pairs = 7;
  static constexpr double fade_frames = 468;
  // Six frames longer than a fade, so a pair has reached zero opacity before layer_timer hides it.
  // With the 6 frames of fade_start_timer, each pair takes 480.
  static constexpr double between_fades = 474;

  void show_pair(world& w, int number, double opacity, bool shown) const;

  double fade_frame_ = -1;  // into the fade of the current pair; below 0 while none fades
};

void ending_old::create(world& w) {
  constexpr double below_middle = 268;
  w.audio.stop_all();
  const game_globals& g = globals(w);
  // The helicopter comes at the camera's depth, behind the bars and the credits on them.
  camera = w.create<ending_camera>({g.screen_width / 2.0, w.room().height / 2.0 + below_middle},
                                   layers::instances);
  constexpr int bar_depth = layers::text + 1;
  auto& top = w.create<letterbox>({0, -letterbox::overhang}, bar_depth);
  auto& bottom = w.create<letterbox>({0, g.screen_height / 2.0}, bar_depth);
  top.in_view = bottom.in_view = true;
  top_letterbox = top;
  bottom_letterbox = bottom;
  timers.set(bars_timer, 18);
  timers.set(theme_timer, theme_at);
  // The first pair stands at full strength until its fade starts at about frame 30 + 6 = 36,
  // because fade_frame_ is still -1 until then.
  timers.set(layer_timer, 30);
  ending_credits::create(w);
  make_hover_drivers(w);
}

void ending_old::on_timer(world& w, timer_id timer) {
  constexpr double bar_frames = 24;
  constexpr double bottom_bar_travel = 0.309;  // of half the view
  const double half = globals(w).screen_height / 2.0;
  switch (timer) {
    case bars_timer:
      // With a screen 1000 high, half is 500: the top bar goes up by 500, and the bottom one goes
      // from 500 down by 0.309 * 500 = 154.5 to 654.5.
      w.tweens.move_by(*w.get(top_letterbox), {0, -half}, bar_frames, curve::back_out);
      w.tweens.move_by(*w.get(bottom_letterbox), {0, bottom_bar_travel * half}, bar_frames,
                       curve::back_out);
      break;
    case theme_timer: play_theme(w); break;
    case layer_timer:
      if (layer1_number >= pairs) break;
      if (layer1_number > 0) show_pair(w, layer1_number, 0, false);
      ++layer1_number;
      layer_alpha = 1;
      timers.set(fade_start_timer, 6);
      break;
    case fade_start_timer:
      fade_frame_ = 0;
      timers.set(layer_timer, between_fades);
      break;
    case roll_timer:
      // Only the top bar goes, since roll_height takes its answer from the position of the bottom
      // one.
      w.remove(top_letterbox);
      ending_credits::on_timer(w, timer);
      break;
    default: ending_credits::on_timer(w, timer);
  }
}

void ending_old::step(world& w) {
  if (fade_frame_ >= 0) {
    // Held at 468, so that the ratio stops at 1 and the opacity at 0. Halfway, at frame 234, the
    // opacity is 0.5.
    fade_frame_ = std::min(fade_frame_ + 1, fade_frames);
    layer_alpha = 1 - eased(curve::quad_in_out, fade_frame_ / fade_frames);
  }
  show_pair(w, std::max(layer1_number, 1), layer_alpha, true);

  const game_globals& g = globals(w);
  constexpr double backgrounds_y = 1548;
  for (int i = 1; i <= pairs + 1; ++i) {
    if (backdrop* layer = w.find_backdrop("Backgrounds_" + std::to_string(i))) {
      layer->position = {g.camerax * stars_follow, backgrounds_y};
    }
  }
  // Following the camera fully, this layer stands still sideways on the screen, while those above
  // slip by 0.4 of the camera's movement.
  if (backdrop* front = w.find_backdrop("Backgrounds_9")) front->position.x = g.camerax;
  if (w.input.held(key::enter)) w.restart_room();
}

void ending_old::show_pair(world& w, int number, double opacity, bool shown) const {
  for (const char* layer : {"Tiles_", "Backgrounds_"}) {
    if (backdrop* found = w.find_backdrop(layer + std::to_string(number))) {
      found->alpha = opacity;
      found->visible = shown;
    }
  }
}

// Stands in the room `Ending` to say which of the three plays there, and whether the children
// pile up round the hero for the burger's finale.
struct ending : object<ending> {
  static void describe(kind<ending>& k) {
    k.choice(
        "controller", &ending::controller,
        {{"ending_old", "ending_old"}, {"p2_ending", "p2_ending"}, {"p3_ending", "p3_ending"}});
    k.setting("baby_pile", &ending::baby_pile);
  }

  // The hero, the children and the water must all be there first.
  void room_started(world& w) override {
    constexpr double pile_after = 2 * frames_per_second;
    // For the two fading endings, create looks up the hero and colours the children present at
    // that moment; a child that arrived later would be passed over. The name must be that of a
    // registered object.
    w.create(controller, position(), depth);
    cutscene_pibbet* hero = w.first<cutscene_pibbet>();
    if (baby_pile && hero != nullptr) hero->arm_baby_pile(pile_after);
  }

  std::string_view controller = "p3_ending";
  bool baby_pile = false;
};

}  // namespace

QUORBEL_OBJECT(ending_backdrop);
QUORBEL_OBJECT(ending_bg_1);
QUORBEL_OBJECT(ending_bg_2);
QUORBEL_OBJECT(ending_bg_3);
QUORBEL_OBJECT(ending_bg_4);
QUORBEL_OBJECT(ending_bg_5);
QUORBEL_OBJECT(ending_bg_6);
QUORBEL_OBJECT(ending_bg_7);
QUORBEL_OBJECT(ending_bg_8);
QUORBEL_OBJECT(fading_ending);
QUORBEL_OBJECT(p2_ending);
QUORBEL_OBJECT(p3_ending);
QUORBEL_OBJECT(ending_old);
QUORBEL_OBJECT(ending);

}  // namespace quorbel
