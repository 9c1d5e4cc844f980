/*
 * Runs the boot intro as a chain of timers. One brings on the logo, the hedge and the first walker
 * and starts the load; another ticks to send the children; and once the last child has passed the
 * right edge, two more fade the logo and go to the title. Presses run through a small state
 * machine beside the chain, which can bring the title forward.
 */
#include <cstdint>

#include "frame/boot.h"
#include "frame/globals.h"
#include "frame/intro_figures.h"
#include "frame/prompts.h"
#include "frame/saving.h"
#include "frame/services.h"
#include "frame/sounds.h"

namespace quorbel {

// Starts the game, and leads the parade that passes while the save loads. Two presses skip it.
struct loading_scene : object<loading_scene> {
  enum : timer_id {
    begin_parade = 0,
    fade_logo = 1,
    go_to_title = 2,
    let_children_go = 3,
    hear_presses = 6,
    offer_skip = 7,
    send_child = 9,
  };
  // A press counts only while listening or offered. The first leaves the scene deaf for 6 frames,
  // after which the offer appears; a second one, made during the offer, skips.
  enum class skip_state : std::uint8_t { deaf, listening, offered };

  static constexpr double child_interval = 33.6;
  static constexpr int missing_child = 7;  // a gap, which makes the last one a straggler
  static constexpr int last_child = 8;
  static constexpr double wings = -84;
  static constexpr int mask_depth = -2;
  static constexpr int figure_depth = -4;

  handle<vmr_logo> logo;
  handle<intro_pq_baby> last_baby;
  int babys_count = 0;
  bool babys_go = false;
  bool exit_go = false;
  skip_state skip = skip_state::deaf;

  static void describe(kind<loading_scene>& k) { k.depth(0); }

  void create(world& w) override {
    w.remove_all<services>();  // the rig can come here twice, and the room brings its own
    boot(w);
    timers.set(begin_parade, 6);
    timers.set(hear_presses, 24);
    timers.set(send_child, 24);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case begin_parade: set_the_scene(w); break;
      case let_children_go: babys_go = true; break;
      case send_child: send_next_child(w); break;
      case hear_presses: skip = skip_state::listening; break;
      case offer_skip: skip = skip_state::offered; break;
      // The logo has been made by then: this timer waits for the last child, and no child is sent
      // before set_the_scene has run.
      case fade_logo: w.get(logo)->fade(); break;
      default: w.go_to_room("Title");
    }
  }

  void step(world& w) override {
    const intro_pq_baby* straggler = w.get(last_baby);
    // Without exit_go each further step would set both timers anew, and the title would never
    // come.
    if (!exit_go && straggler != nullptr && straggler->x > globals(w).screen_width) {
      exit_go = true;
      timers.set(fade_logo, 60);
      timers.set(go_to_title, 90);
    }
    if (skip_pressed(w)) press_intro_skip(w);
  }

  // The children turn the bounce down as they near the edges, and others use that sound too.
  void room_ended(world& w) override { w.audio.set_gain("snd_bounce"_sound, 1); }

  void draw(const world& w, canvas& c) const override {
    if (skip != skip_state::offered) return;
    const game_globals& g = globals(w);
    c.text("cutscene_font_white"_font,
           g.mobile ? "TAP TO SKIP" : prompt(w, prompt_action::confirm, "SKIP"),
           {g.camerax + 42, g.screen().bottom() - 60});
  }

 private:
  void set_the_scene(world& w) {
    const point middle = globals(w).screen().centre();
    const point logo_corner = middle - point{128, 32};
    logo = w.create<vmr_logo>(logo_corner, 0);
    w.create<intro_logo_mask>(logo_corner, mask_depth);
    w.create<intro_pq_pibbet>({wings, middle.y - 42}, figure_depth);
    timers.set(let_children_go, 36);
    load_game(w);
  }

  void send_next_child(world& w) {
    // Set again first, so that the ticks go on while the children are held back. The tick at 24
    // frames sends nobody, as babys_go goes up only at 6 + 36 = 42.
    timers.set(send_child, child_interval);
    // Counts 1 to 6 each send a child, 7 sends none, and 8 comes two intervals, 67.2 frames, after
    // 6. Later ticks stop at the middle test.
    if (!babys_go || babys_count == last_child || ++babys_count == missing_child) return;

    const double middle = globals(w).screen().centre().y;
    // Child 8 starts at middle - 11, which is below its ground at middle - 52, so its first step
    // makes it crouch and lifts it to the ground line.
    const point start{wings, middle + 5 - 2 * babys_count};
    const auto& child = w.create<intro_pq_baby>(start, figure_depth, [&](intro_pq_baby& made) {
      made.number = babys_count;
      made.last = babys_count == last_child;
      made.ground_y = middle - 52;
    });
    if (child.last) last_baby = child;
  }

  static bool skip_pressed(const world& w) {
    return w.input.pressed(key::enter) ||
           w.input.pressed(globals(w).playing_index, confirm_button(w)) ||
           (globals(w).mobile && w.input.touch_press());
  }

  void press_intro_skip(world& w) {
    if (skip == skip_state::listening) timers.set(offer_skip, 6);
    if (skip == skip_state::offered) finish_boot_intro(w);
    skip = skip_state::deaf;
  }

  void finish_boot_intro(world& w) {
    play_sound(w, "snd_pop"_sound);
    exit_go = true;  // so that the last child's leaving cannot put the title off again
    timers.set(go_to_title, 12);
  }
};

QUORBEL_OBJECT(loading_scene);

}  // namespace quorbel
