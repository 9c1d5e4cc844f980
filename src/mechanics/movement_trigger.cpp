#include "engine/content_error.h"
#include "mechanics/cued_movers.h"
#include "stage/hero_body.h"

namespace quorbel {

// An unseen area. The hero's first touch starts every fire wall and wide spiky block that waits.
struct movement_trigger : object<movement_trigger> {
  static void describe(kind<movement_trigger>& k) {
    k.area(tile_size, tile_size).contact(&movement_trigger::touch);
    k.parsed_setting("object_target", &movement_trigger::object_target, [](const literal& value) {
      const object_type* type = find_object_type(value.text);
      if (type == nullptr) refuse("there is no object type " + value.text);
      return type->name;
    });
  }

  void touch(world& w, hero_body& /*hero*/) {
    if (fired) return;
    fired = true;
    start_paths(w, {&object_target, 1});
    start_paths(w, triggered_movers);
  }

  std::string_view object_target;  // one more type to start
  bool fired = false;
};
QUORBEL_OBJECT(movement_trigger);

}  // namespace quorbel
