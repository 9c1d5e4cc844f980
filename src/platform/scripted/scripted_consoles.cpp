/*
 * Answers for the consoles from fields that the owner sets beforehand. Calls that ask for
 * something are noted first, even if they then come to nothing, and any reply is posted to the
 * answer queue before the call returns.
 */
#include "platform/scripted/scripted_consoles.h"

namespace quorbel {
namespace {

std::string name_of(console_user user) { return "Player " + std::to_string(user); }

}  // namespace

console_user scripted_xbox::user_of_pad(int pad) const {
  const auto found = pad_users.find(pad);
  return found != pad_users.end() ? found->second : no_user;
}

std::string scripted_xbox::display_name(console_user user) const { return name_of(user); }

int scripted_xbox::show_account_picker(int pad) {
  note("account_picker", pad);
  if (picker_choice != no_user) {
    pad_users[pad] = picker_choice;
    users_signed_in.insert(picker_choice);
  }
  // A cancelled picker is answered too, with no_user, and leaves the pad's user as it was. The
  // answer carries the same number that the call returns, counted from 1.
  answers_->post(account_picked{++last_picker_, picker_choice, pad});
  return last_picker_;
}

std::optional<console_user> scripted_switch::pick_account() {
  note("pick_account");
  if (picker_cancellations == 0) return picker_choice;
  --picker_cancellations;
  return std::nullopt;
}

std::string scripted_switch::nickname(console_user user) const { return name_of(user); }

int scripted_switch::log_in(console_user user, std::string_view /*title_id*/,
                            std::string_view /*password*/) {
  note("log_in", user);
  // Without a network the code may still be 0, but no confirmation follows. User 3 is confirmed
  // with the userid "1003".
  if (login_code == 0 && net_->connected()) {
    answers_->post(online_event{.id = online_event::game_server,
                                .status = std::string(online_event::logged_in),
                                .userid = std::to_string(1000 + user),
                                .user_index = user});
  }
  return login_code;
}

void scripted_switch::get_scores(console_user user, std::string_view id, rank_mode mode, int rows,
                                 int offset) {
  note("get_scores", user, id, static_cast<int>(mode), rows, offset);
  if (!online_service || !net_->connected()) return;
  online_event reply;
  reply.id = online_event::scores;
  reply.mode = mode;
  reply.rows =
      mode == rank_mode::top ? board.ranks(1, rows) : board.around_player(-rows / 2, rows / 2);
  answers_->post(std::move(reply));
}

scripted_switch::controller scripted_switch::controller_at(int pad) const {
  const auto found = controllers.find(pad);
  return found != controllers.end() ? found->second : controller{};
}

}  // namespace quorbel
