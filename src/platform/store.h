#pragma once

#include <string_view>

namespace quorbel {

// The desktop store's client, in a build that is linked to one.
class store_service {
 public:
  virtual ~store_service() = default;

  virtual void update() = 0;  // once a frame
  virtual void shut_down() = 0;

  virtual bool achievement_unlocked(std::string_view id) const = 0;
  virtual void unlock_achievement(std::string_view id) = 0;
};

}  // namespace quorbel
