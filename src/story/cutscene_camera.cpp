/*
 * Registers the camera; its one method is inline in the header.
 */
#include "story/cutscene_camera.h"

#include "engine/kind.h"

namespace quorbel {

QUORBEL_OBJECT(cutscene_camera);

}  // namespace quorbel
