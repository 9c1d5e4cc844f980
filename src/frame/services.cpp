#include "frame/services.h"

#include "engine/world.h"

namespace quorbel {

void services::room_ended(world& w) { w.activate(*this); }

void wake_services(world& w) { w.activate<services>(); }

QUORBEL_OBJECT(services);

}  // namespace quorbel
