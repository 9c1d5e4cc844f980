#pragma once

namespace quorbel {

class world;

// With a store or on the Switch: logs in and lays today's board over the screen, until the player
// closes it and the room's board_opener is called back. False, and nothing happens, when the
// network or the service is out of reach.
bool open_lb_overlay(world& w);

}  // namespace quorbel
