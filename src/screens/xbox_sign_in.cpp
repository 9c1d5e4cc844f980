/*
 * Binds a pad and its user to the game before the title can start. Each frame step takes at most
 * one of four ways: bind a first user, replace a lost pad, report a start or open the picker. The
 * picker answers later through hear, which matches it by picker_request_. Both a first user and a
 * picked one end in bind, which updates the shared globals and accounts and loads that user's
 * game.
 */
#include "screens/xbox_sign_in.h"

#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/saving.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr pad_button confirm = pad_button::face1;
constexpr pad_button change_user = pad_button::face4;
constexpr int picture_size = 64;

}  // namespace

bool xbox_sign_in::step(world& w, xbox_services& xbox) {
  const int pad = globals(w).playing_index;
  if (!accounts(w).xbox_can_start) {
    bind_first_user(w, xbox);
  } else if (!w.input.connected(pad)) {
    replace_lost_pad(w, xbox);
  } else if (w.input.released(pad, confirm)) {
    // Reached by the bound pad only. The release that binds a user does not start the game in that
    // same frame.
    return true;
  } else if (w.input.released(pad, change_user)) {
    picker_request_ = xbox.show_account_picker(pad);
  }
  return false;
}

void xbox_sign_in::bind_first_user(world& w, xbox_services& xbox) {
  for (int pad = 0; pad < max_pads; ++pad) {
    if (!w.input.connected(pad) || !w.input.released(pad, confirm)) continue;
    if (const console_user user = xbox.user_of_pad(pad); xbox.signed_in(user)) {
      xbox.register_for_statistics(user);
      bind(w, xbox, pad, user);
    } else {
      picker_request_ = xbox.show_account_picker(pad);
    }
    // One pad is dealt with per frame, the lowest-numbered that let go of confirm.
    return;
  }
}

void xbox_sign_in::replace_lost_pad(world& w, xbox_services& xbox) {
  for (int pad = 0; pad < max_pads; ++pad) {
    const bool asks = w.input.released(pad, confirm) || w.input.released(pad, change_user);
    if (!w.input.connected(pad) || !asks) continue;
    // The same user may go on with another pad; a different one has to pass the picker first.
    if (xbox.user_of_pad(pad) == accounts(w).active_user) {
      globals(w).playing_index = pad;
      devices(w).log().write("pad disconnected button pressed");
    } else {
      picker_request_ = xbox.show_account_picker(pad);
    }
    return;
  }
}

void xbox_sign_in::hear(world& w, const account_picked& choice) {
  // Also turns away an answer when nothing is pending, since an empty optional equals no id.
  if (picker_request_ != choice.id) return;
  picker_request_.reset();
  // An answer of no_user closes the request and leaves the present user bound.
  if (choice.user != no_user) bind(w, *devices(w).xbox(), choice.pad_index, choice.user);
}

void xbox_sign_in::bind(world& w, xbox_services& xbox, int pad, console_user user) {
  globals(w).playing_index = pad;
  player_accounts& player = accounts(w);
  player.active_user = user;
  player.display_name = xbox.display_name(user);
  player.xbox_signed_in = player.xbox_can_start = true;
  gamer_picture_ = xbox.gamer_picture(user, picture_size);
  xbox.set_save_data_user(user);
  // Comes after the save data has been switched to this user, or it would load for the one before.
  load_game(w);
}

void xbox_sign_in::draw(const world& w, canvas& c) const {
  if (!accounts(w).xbox_can_start) return;
  const point corner = c.view().corner();
  c.picture(gamer_picture_, corner + point{10, 10}, 0.75);
  c.text("font_body"_font, accounts(w).display_name, corner + point{64, 24});
}

}  // namespace quorbel
