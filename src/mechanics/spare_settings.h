#pragma once

#include "engine/kind.h"

namespace quorbel {

// A base for a type that takes some settings of its kin and makes nothing of them, so that a room
// can swap the one for the other. Their values are still checked.
class spare_settings {
 public:
  template <class T>
  static void spare_flag(kind<T>& k, std::string_view name) {
    k.setting(name, &spare_settings::unread_flag_);
  }

  template <class T>
  static void spare_number(kind<T>& k, std::string_view name, double low, double high) {
    k.setting(name, &spare_settings::unread_number_, low, high);
  }

  // For a mover that no remote button can run.
  template <class T>
  static void spare_remote_settings(kind<T>& k) {
    for (const char* name : {"rc", "no_repeat", "reverse"}) spare_flag(k, name);
    spare_number(k, "button_number", 0, 99);
  }

 private:
  double unread_number_ = 0;
  bool unread_flag_ = false;
};

}  // namespace quorbel
