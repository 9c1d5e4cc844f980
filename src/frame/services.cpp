/*
 * Activates a service object again whenever a room ends.
 */
#include "frame/services.h"

#include "engine/world.h"

namespace quorbel {

void services::room_ended(world& w) { w.activate(*this); }

QUORBEL_OBJECT(services);

}  // namespace quorbel
