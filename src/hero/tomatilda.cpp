/*
 * A mount that holds one conversation and then turns with its rider. Each step carries talk_state
 * forward: waiting, noticed while ready_timer runs, ready until the talk can begin, then begun.
 * Closing the dialog or skipping it starts read_timer, which sets a global flag that makes any
 * later talk be skipped. Creation, timers and boarding also run the code of mount, which must not
 * be left out.
 */
#include <cmath>
#include <string>

#include "engine/kind.h"
#include "frame/globals.h"
#include "hero/mount.h"
#include "hero/pibbet.h"
#include "mechanics/timer_block.h"
#include "stage/conversation.h"

namespace quorbel {

// The tomato as a mount. She talks once, when the hero first stands at her height, however far off.
struct tomatilda : object<tomatilda, mount>, dialog_listener {
  static constexpr double talk_band = 64;
  static constexpr int frames_to_get_ready = 6;
  static constexpr int frames_until_read = 12;

  // Numbered from first_own_timer because mount::on_timer receives the same ids and must not take
  // these for its own.
  enum : timer_id { ready_timer = first_own_timer, read_timer };
  enum class talk_state : std::uint8_t { waiting, noticed, ready, begun };

  static void describe(kind<tomatilda>& k) {
    k.sprite("spr_tomatilda_right"_sprite);
    k.setting("talk", &tomatilda::talk).setting("talk_first", &tomatilda::talk_first);
    k.setting("start_left", &tomatilda::start_left).setting("dialog_text", &tomatilda::dialog_text);
  }

  void create(world& w) override {
    mount::create(w);
    if (start_left) sprite = "spr_tomatilda_left"_sprite;
  }

  void on_timer(world& w, timer_id timer) override {
    mount::on_timer(w, timer);
    if (timer == ready_timer) state = talk_state::ready;
    if (timer == read_timer) globals(w).tomatilda_dialog_read = true;
  }

  void step(world& w) override {
    const auto* hero = w.first<pibbet>();
    if (hero == nullptr) return;
    // Only the difference in height counts: at y 300 she notices a hero anywhere between 236 and
    // 364, both ends excluded.
    if (state == talk_state::waiting && hero->on_ground && std::abs(hero->y - y) < talk_band) {
      state = talk_state::noticed;
      timers.set(ready_timer, frames_to_get_ready);
    }
    // If he is in the air and the talk is not to be skipped, begin_talk changes nothing, so it is
    // tried again in each step until he lands.
    if (state == talk_state::ready && !hero->dead) begin_talk(w, *hero);
  }

  void begin_talk(world& w, const pibbet& hero) {
    if (!talk || globals(w).tomatilda_dialog_read || globals(w).possum_mode) {
      state = talk_state::begun;
      // Called directly, as no dialog will close, so the flag is still set 12 frames later.
      dialog_closed(w);
    } else if (hero.on_ground) {
      state = talk_state::begun;
      conversation chat{dialog_text, "tomatilda", "pibbet"};
      if (!talk_first) chat.character_1.swap(chat.character_2);
      open_dialog(w, chat, this);
    }
  }

  void dialog_closed(world& /*w*/) override { timers.set(read_timer, frames_until_read); }

  void board(world& w) override {
    w.remove_all<timer_block_kill>();
    mount::board(w);
  }

  void match_rider(const pibbet& rider) override { sprite = standing_picture(rider.shown_right); }

  sprite_id standing_picture(bool facing_right) const override {
    return facing_right ? "spr_tomatilda_right"_sprite : "spr_tomatilda_left"_sprite;
  }
  sprite_id fallen_picture() const override { return "spr_tomatilda_dead"_sprite; }

  std::string dialog_text = "hello|hello";
  bool talk = true;
  bool talk_first = true;
  bool start_left = true;
  talk_state state = talk_state::waiting;
};
QUORBEL_OBJECT(tomatilda);

}  // namespace quorbel
