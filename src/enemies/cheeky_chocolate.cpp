/*
 * Springs a block out of its wrapper when the hero is near and draws it back. The step watches for
 * him only while no timer runs, and a launch starts a chain in which each timer sets the next:
 * sink, catch, rest. A usual cycle lasts 54 + 120 + 24 = 198 frames, and one in space 54 + 204 +
 * 24 = 282.
 */
#include "enemies/conduct.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "stage/decor.h"

namespace quorbel {

struct chocolate_block : object<chocolate_block, hazards> {
  static void describe(kind<chocolate_block>& k) { k.sprite("spr_chocolate_block"_sprite); }
};
QUORBEL_OBJECT(chocolate_block);

// The inside of the wrapper, seen while the block is away.
struct cheeky_chocolate_back : object<cheeky_chocolate_back, decor> {
  static void describe(kind<cheeky_chocolate_back>& k) { k.sprite("spr_choc_back"_sprite); }
};
QUORBEL_OBJECT(cheeky_chocolate_back);

// A wrapper that pops its block up at a hero who comes near, and lets it sink back in.
struct cheeky_chocolate : object<cheeky_chocolate, hazards> {
  // The last of these does nothing when it fires. It is there to keep `any_running` true, which
  // holds off the next launch.
  enum : timer_id { sink_timer, catch_timer, rest_timer };

  struct toss {
    double height;
    double sink_frames;
  };

  static constexpr sprite_id resting = "spr_choc_normal"_sprite;
  static constexpr sprite_id heaving = "spr_choc_shoot"_sprite;
  static constexpr toss usual_toss{128, 120};
  static constexpr toss space_toss{192, 204};
  static constexpr point block_seat{-4, -10};
  static constexpr double range = 100;
  static constexpr double rise_frames = 42;
  static constexpr double frames_to_sink = 54;
  static constexpr double rest_frames = 24;

  static void describe(kind<cheeky_chocolate>& k) { k.sprite(resting).sits(anchor::floor); }

  void create(world& w) override {
    // The greater depths put the block behind the wrapper and the back behind the block.
    block = w.create<chocolate_block>(position() + block_seat, depth + 1);
    w.create<cheeky_chocolate_back>(position(), depth + 2);
    own_toss = globals(w).stage_type == theme::space ? space_toss : usual_toss;
  }

  void step(world& w) override {
    if (sprite == heaving && on_last_frame()) play(resting);
    const bool shooting = timers.any_running();
    // The trap is not asked while a cycle runs, so a hero who stays near sets it off again as soon
    // as the rest is over.
    if (!shooting && trap.sprung(w, *this, range)) launch_chocolate_block(w);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == sink_timer) {
      // The fall is as long as the rise was, so the block ends where it began.
      move_block(w, own_toss.height, own_toss.sink_frames, curve::quad_in);
      timers.set(catch_timer, own_toss.sink_frames);
    } else if (timer == catch_timer) {
      play(heaving);
      timers.set(rest_timer, rest_frames);
    }
  }

  void launch_chocolate_block(world& w) {
    play(heaving);
    play_sound_if_on_screen(w, *this, "snd_bounce"_sound);
    move_block(w, -own_toss.height, rise_frames, curve::quad_out);
    // The rise takes 42 of these 54 frames, so the block hangs at the top for 12.
    timers.set(sink_timer, frames_to_sink);
  }

  void move_block(world& w, double down, double frames, curve shape) const {
    // If the block is gone nothing moves, but the timers and the heaving run on as usual.
    if (const auto* bar = w.get(block)) w.tweens.move_by(*bar, {0, down}, frames, shape);
  }

  handle<chocolate_block> block;
  toss own_toss = usual_toss;
  ambush trap;
};
QUORBEL_OBJECT(cheeky_chocolate);

}  // namespace quorbel
