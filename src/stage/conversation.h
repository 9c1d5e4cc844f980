#pragma once

#include <string>

#include "engine/object.h"

// All that a talker needs of the dialog box.

namespace quorbel {

// Paragraphs separated by '|', which the two speak in turn. A speaker's id, such as "baby3" or
// "boss12", names a portrait and picks a voice.
struct conversation {
  std::string dialog_text = "DEFAULT";
  std::string character_1 = "pibbet";
  std::string character_2 = "baby1";
};

// A second base for an object that waits for the end of a conversation.
struct dialog_listener {
  virtual void dialog_closed(world& w) = 0;

 protected:
  ~dialog_listener() = default;
};

// Stops the hero and the clock until the player has read it all, then tells `the_parent` if that
// is a dialog_listener.
void open_dialog(world& w, conversation talk, const instance* the_parent = nullptr);

// A conversation is open with its page typed out and still: a press of the button now turns it.
bool dialog_waits_for_press(const world& w);

}  // namespace quorbel
