#pragma once

#include "engine/object.h"

namespace quorbel {

// What is only there to be seen. Nothing in play depends on a member of this family, so a world
// plays the same without them.
struct decor : object<decor> {};

}  // namespace quorbel
