#pragma once

#include <optional>

#include "engine/world.h"
#include "platform/consoles.h"

namespace quorbel {

// How the Xbox's title screen finds out who is playing: a pad's user is bound to the game, with
// the account picker for a pad that has none and for a change of user.
class xbox_sign_in {
 public:
  bool picker_open() const { return picker_request_.has_value(); }

  // Reads the pads. True when the bound user asks to start.
  bool step(world& w, xbox_services& xbox);

  void hear(world& w, const account_picked& choice);

  // The bound user's picture and name.
  void draw(const world& w, canvas& c) const;

 private:
  void bind_first_user(world& w, xbox_services& xbox);
  void replace_lost_pad(world& w, xbox_services& xbox);
  void bind(world& w, xbox_services& xbox, int pad, console_user user);

  std::optional<int> picker_request_;
  snapshot gamer_picture_;
};

}  // namespace quorbel
