#include "engine/world.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace quorbel {

// Keeps the desktop store's client running. Without a store it has nothing to stay for.
struct steam_global : object<steam_global, services> {
  void create(world& w) override {
    if (devices(w).store() == nullptr) w.remove(*this);
  }
  void step(world& w) override { devices(w).store()->update(); }
  void game_ended(world& w) override { devices(w).store()->shut_down(); }
};

QUORBEL_OBJECT(steam_global);

}  // namespace quorbel
