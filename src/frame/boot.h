#pragma once

namespace quorbel {

class world;

// Once a launch, before any other object exists: identifies the platform, fixes the size of the
// view and starts what the consoles need started.
void boot(world& w);

}  // namespace quorbel
