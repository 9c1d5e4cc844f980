/*
 * The base has no behaviour of its own; derived shots supply burst_projectile().
 */
#include "hazards/bursting_hazards.h"

#include "engine/kind.h"

namespace quorbel {

QUORBEL_OBJECT(bursting_hazards);

}  // namespace quorbel
