// What he tells the camera: the zones that he passes, and which way a long flight is going.

#include <algorithm>
#include <cmath>

#include "frame/globals.h"
#include "hero/pibbet.h"
#include "stage/camera_zones.h"
#include "stage/stage_camera.h"

namespace quorbel {
namespace {

constexpr double fast = pibbet::gravity_speed / 2;
constexpr int frames_before_looking = 128;
constexpr double furthest_look = 64;
constexpr double look_back_speed = 4;

}  // namespace

void pibbet::touch_camera_swap(world& w, camera_swap& zone) {
  auto* camera = w.first<stage_camera>();
  if (camera != nullptr && in_play(w)) camera->use_region(w, zone.camera_number);
}

void pibbet::touch_look_up(world& w, camera_look_up& zone) {
  // Only sets the target, which holds until another zone changes it; `look_ahead` moves the view
  // there one pixel a call.
  if (in_play(w)) look.riding_look_target = zone.amount;
}

void pibbet::touch_look_normal(world& w, camera_look_normal& /*zone*/) {
  if (in_play(w)) look.riding_look_target = camera_look_normal::amount;
}

// Counts calls at speed, up for a fall and down for a rise. At 128 the view starts to move one
// pixel a call, up to 64. Slowing down clears the count, and the view returns at 4 a call, so in
// 16 from the furthest. A reversal also takes the count off its limit and sends the view back.
void pibbet::look_ahead() {
  int& frames = look.lookahead_threshold;
  frames = at_least(std::abs(vspeed), fast)
               ? std::clamp(frames + sign(vspeed), -frames_before_looking, frames_before_looking)
               : 0;
  lookahead = std::abs(frames) == frames_before_looking
                  ? approach(lookahead, sign(frames) * furthest_look, 1)
                  : approach(lookahead, 0, look_back_speed);
  riding_look_offset = approach(riding_look_offset, look.riding_look_target, 1);
}

}  // namespace quorbel
